// Canvases drawn with the software renderer on a 108 x 192 output (a tenth of the reference
// canvas): order, group alpha, hidden canvases and masks.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/render/RenderTestSupport.h"
#include "platform/ui/CanvasOverlay.h"
#include "platform/render/TextRenderer.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "support/TestRuntime.h"

using namespace platform;
using namespace ui_test;
using render_test::Rgb;

namespace {

const Rgb kBlack{0, 0, 0}, kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0};

Image* Fill(World& world, SceneObject* parent, const std::string& name, float x, float y, float w, float h, Color c) {
  auto* image = MakePanel(world, name, parent, x, y, w, h)->GetComponent<Image>();
  image->color = c;
  return image;
}

class CanvasDrawing : public ::testing::Test {
 protected:
  void SetUp() override { output.Clear(kBlack); }
  void Draw() { DrawCanvases(world, output.renderer()); }

  Runtime runtime{test_support::CodeRuntimeOptions()};
  World& world = runtime.world();
  render_test::Canvas output{runtime, 108, 192};
};

TEST_F(CanvasDrawing, HigherSortOrderAndLaterSiblingsLieOnTop) {
  SceneObject* front = MakeCanvas(world, "Front", 1);  // made first, drawn last
  SceneObject* back = MakeCanvas(world, "Back", 0);
  Fill(world, back, "Sky", 0, 0, 1080, 1920, {0, 0, 1, 1});
  Fill(world, front, "Left", 0, 0, 540, 960, {1, 0, 0, 1});
  Fill(world, front, "Over", 270, 0, 540, 960, {0, 1, 0, 1});
  Draw();
  EXPECT_EQ(output.At(10, 10), kRed);
  EXPECT_EQ(output.At(40, 10), kGreen);
  EXPECT_EQ(output.At(100, 10), kBlue);
  EXPECT_EQ(output.At(10, 150), kBlue);
}

// The canvases drawn (and hit) are the world's shown root canvases, however they came and went:
// spawned, shown only later, nested, destroyed.
TEST_F(CanvasDrawing, TheShownRootCanvasesAreDrawnBySortOrderThenByAge) {
  SceneObject* top = MakeCanvas(world, "Top", 5);
  MakeCanvas(world, "Back", 0);
  world.CreateObject("Nested", top)->AddComponent<Canvas>();
  SceneObject* later = world.CreateObject("Later");
  later->SetActive(false);
  later->AddComponent<Canvas>()->sortOrder = 1;
  SceneObject* pattern = MakeCanvas(world, "Pattern", 0);
  world.Spawn(*pattern);
  world.Destroy(MakeCanvas(world, "Doomed", 2));
  world.EndFrame();
  auto names = [&] {
    std::vector<std::string> drawn;
    for (const Canvas* canvas : Canvas::InDrawOrder(world)) drawn.push_back(canvas->gameObject().name);
    return drawn;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{"Back", "Pattern", "Pattern(Clone)", "Top"}));
  later->SetActive(true);
  pattern->GetComponent<Canvas>()->SetEnabled(false);
  EXPECT_EQ(names(), (std::vector<std::string>{"Back", "Pattern(Clone)", "Later", "Top"}));
}

TEST_F(CanvasDrawing, GroupAlphaFadesAndDisabledCanvasesHide) {
  SceneObject* canvas = MakeCanvas(world, "Hud");
  SceneObject* faded = MakeBox(world, "Faded", canvas, 0, 0, 1080, 960);
  faded->AddComponent<CanvasGroup>()->alpha = 0.5f;
  Fill(world, faded, "Bar", 0, 0, 1080, 960, {1, 0, 0, 1});
  SceneObject* hidden = MakeCanvas(world, "Hidden", 5);
  Fill(world, hidden, "Cover", 0, 0, 1080, 1920, {0, 1, 0, 1});
  hidden->GetComponent<Canvas>()->SetEnabled(false);
  Draw();
  EXPECT_NEAR(output.At(50, 50).r, 128, 2);
  EXPECT_EQ(output.At(50, 150), kBlack);
}

TEST_F(CanvasDrawing, MasksClipTheirSubtree) {
  SceneObject* canvas = MakeCanvas(world, "Shop");
  SceneObject* viewport = MakeBox(world, "Viewport", canvas, 100, 100, 500, 500);
  viewport->AddComponent<RectMask>();
  Fill(world, viewport, "Page", 0, 0, 2000, 500, {1, 0, 0, 1});
  Draw();
  EXPECT_EQ(output.At(30, 30), kRed);
  EXPECT_EQ(output.At(70, 30), kBlack);
  EXPECT_EQ(world.Service<EventSystem>().Raycast({700, 300}), nullptr);
  EXPECT_EQ(world.Service<EventSystem>().Raycast({300, 300}), world.Find("Page"));
}

// Pages of a scroll view beside the one shown are not drawn at all: nothing of them is scaled
// or rasterised, and nothing of a faded-out group either.
TEST_F(CanvasDrawing, WhatAMaskOrAFadeHidesWhollyIsNotDrawnAtAll) {
  Font font{"fonts/Comfortaa-Regular.ttf", (std::filesystem::path(MOODCUT_SOURCE_CONTENT_DIR) / "fonts/Comfortaa-Regular.ttf").string()};
  SceneObject* canvas = MakeCanvas(world, "Shop");
  SceneObject* viewport = MakeBox(world, "Viewport", canvas, 0, 0, 500, 500);
  viewport->AddComponent<RectMask>();
  auto label = [&](const std::string& name, SceneObject* parent, float x) {
    auto* text = MakeBox(world, name, parent, x, 100, 400, 100)->AddComponent<Text>();
    text->text = name;
    text->font = &font;
  };
  label("Shown", viewport, 0);
  label("NextPage", viewport, 600);
  SceneObject* faded = MakeBox(world, "Faded", canvas, 0, 600, 500, 500);
  faded->AddComponent<CanvasGroup>()->alpha = 0.0f;
  label("Hidden", faded, 0);
  Draw();
  EXPECT_EQ(output.renderer().Text().RasterCount(), 1);
}

}  // namespace
