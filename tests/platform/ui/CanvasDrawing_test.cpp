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

// Position and size are in reference-canvas pixels relative to the parent, while colour channels
// run from 0 to 1. It relies on `MakePanel` having put an `Image` on the object.
Image* Fill(World& world, SceneObject* parent, const std::string& name, float x, float y, float w, float h, Color c) {
  auto* image = MakePanel(world, name, parent, x, y, w, h)->GetComponent<Image>();
  image->color = c;
  return image;
}

class CanvasDrawing : public ::testing::Test {
 protected:
  void SetUp() override { output.Clear(kBlack); }
  void Draw() { DrawCanvases(world, output.renderer()); }

  // Declaration order matters: `world` refers into the runtime and `output` is built from it, so
  // the runtime comes first and, as members are destroyed in reverse, goes last.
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
  // On the output, Left covers columns 0 to 53 and Over 27 to 80, both down to row 95. Column 10
  // meets Left alone, column 40 meets both and shows the later sibling, and column 100 and row 150
  // lie clear of both, leaving the back canvas's Sky.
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
  // A canvas below another canvas is no root, so this one appears in neither expected list.
  world.CreateObject("Nested", top)->AddComponent<Canvas>();
  SceneObject* later = world.CreateObject("Later");
  // Made inactive before its canvas is added, so the canvas is first seen when the object is
  // activated further down.
  later->SetActive(false);
  later->AddComponent<Canvas>()->sortOrder = 1;
  SceneObject* pattern = MakeCanvas(world, "Pattern", 0);
  // The copy has the same sort order as Back and Pattern, so its place after them comes from being
  // the youngest of the three.
  world.Spawn(*pattern);
  // The list is first read after `EndFrame`, so the test says nothing about whether a destroyed
  // canvas is still listed earlier in the same frame.
  world.Destroy(MakeCanvas(world, "Doomed", 2));
  world.EndFrame();
  // Asks for the draw order anew on each call, which lets the second check see the changes made
  // after the first.
  auto names = [&] {
    std::vector<std::string> drawn;
    for (const Canvas* canvas : Canvas::InDrawOrder(world)) drawn.push_back(canvas->gameObject().name);
    return drawn;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{"Back", "Pattern", "Pattern(Clone)", "Top"}));
  // With sort order 1, Later belongs between the canvases at 0 and Top at 5, although it is older
  // than Pattern. Disabling the canvas component hides Pattern just as deactivating an object
  // does, and its clone is unaffected.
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
  // Half of 255 over black is 127.5, and the tolerance of 2 leaves room for rounding in the blend.
  // Row 150 is below the bar, which ends at row 95, so green there would mean the disabled canvas
  // was drawn.
  EXPECT_NEAR(output.At(50, 50).r, 128, 2);
  EXPECT_EQ(output.At(50, 150), kBlack);
}

TEST_F(CanvasDrawing, MasksClipTheirSubtree) {
  SceneObject* canvas = MakeCanvas(world, "Shop");
  SceneObject* viewport = MakeBox(world, "Viewport", canvas, 100, 100, 500, 500);
  viewport->AddComponent<RectMask>();
  Fill(world, viewport, "Page", 0, 0, 2000, 500, {1, 0, 0, 1});
  Draw();
  // The viewport spans canvas pixels 100 to 600, or 10 to 60 on the output. The page runs from 100
  // to 2100, so column 70 lies on the page but outside the mask.
  EXPECT_EQ(output.At(30, 30), kRed);
  EXPECT_EQ(output.At(70, 30), kBlack);
  // The same two points as above in canvas pixels, ten times the output's: what the mask cuts from
  // the picture it also cuts from hit testing.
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
  // Spans 600 to 1000, wholly to the right of the viewport's edge at 500. A label that straddled
  // the edge would still have to be drawn.
  label("NextPage", viewport, 600);
  SceneObject* faded = MakeBox(world, "Faded", canvas, 0, 600, 500, 500);
  faded->AddComponent<CanvasGroup>()->alpha = 0.0f;
  label("Hidden", faded, 0);
  Draw();
  // Three labels exist and one is visible. Pixels alone could not prove this, since a clipped or
  // fully transparent label looks the same whether it was rasterised or not.
  EXPECT_EQ(output.renderer().Text().RasterCount(), 1);
}

// Where a text's leading icon and its glyphs landed on one row of the output.
struct IconAndText {
  // Output columns, both ends inclusive, so a width is right - left + 1. A value of -1 means that
  // nothing of that colour was found.
  int iconLeft = -1, iconRight = -1, textLeft = -1, textRight = -1;
};

// Columns are scanned from left to right, so the first match fixes the left end and the latest one
// the right end. Rows run from `top` up to but not including `bottom`.
IconAndText FindIconAndText(const render_test::Canvas& output, int top, int bottom, int width) {
  IconAndText found;
  auto widen = [](int& left, int& right, int x) {
    if (left < 0) left = x;
    right = x;
  };
  for (int x = 0; x < width; ++x)
    for (int y = top; y < bottom; ++y) {
      const Rgb c = output.At(x, y);
      // The thresholds skip dim edge pixels blended with the black background. No pixel can count
      // as both icon and text, because one needs green below 80 and the other above 120.
      if (c.r > 150 && c.g < 80) widen(found.iconLeft, found.iconRight, x);
      if (c.g > 120 && c.r < 80) widen(found.textLeft, found.textRight, x);
    }
  return found;
}

// A leading icon stays beside its text, the gap between them as authored, and the icon, the gap
// and the text are aligned in the rectangle as one piece, short text or long.
TEST(TextIcon, TheIconStaysBesideItsTextAndTheTwoAreAlignedAsOnePiece) {
  Runtime runtime{test_support::CodeRuntimeOptions()};
  render_test::Canvas output{runtime, 540, 960};  // half the reference canvas
  output.Clear(kBlack);
  const render_test::PictureDir pictures;
  const Sprite icon = pictures.Solid("icon", 8, 8, kRed);
  Font font{"fonts/Comfortaa-Bold.ttf", (std::filesystem::path(MOODCUT_SOURCE_CONTENT_DIR) / "fonts/Comfortaa-Bold.ttf").string()};
  struct Case {
    TextAlign align;
    const char* text;
  };
  const Case cases[] = {{TextAlign::MiddleLeft, "Go"},      {TextAlign::MiddleCenter, "Go"},
                        {TextAlign::MiddleRight, "Go"},     {TextAlign::MiddleLeft, "A caption of several words"},
                        {TextAlign::MiddleCenter, "A caption of several words"},
                        {TextAlign::MiddleRight, "A caption of several words"}};
  // Rows are 200 canvas pixels apart and 100 high, so neighbours leave a clear band between them
  // and each can be measured separately. The sixth ends at 1300, well within the canvas.
  constexpr float kLeft = 100, kWidth = 880, kRow = 200, kIcon = 60, kGap = 20;  // canvas pixels
  SceneObject* canvas = MakeCanvas(runtime.world(), "Canvas");
  for (size_t i = 0; i < std::size(cases); ++i) {
    auto* text = MakeBox(runtime.world(), "Row" + std::to_string(i), canvas, kLeft, kRow * (i + 1), kWidth, 100)
                     ->AddComponent<Text>();
    text->text = cases[i].text;
    text->font = &font;
    text->fontSize = 40;
    text->alignment = cases[i].align;
    text->color = {0, 1, 0, 1};
    text->icon = &icon;
    text->iconSize = kIcon;
    text->iconGap = kGap;
  }
  DrawCanvases(runtime.world(), output.renderer());

  for (size_t i = 0; i < std::size(cases); ++i) {
    // Halved to get from canvas to output pixels: the first row starts at 200, which is output row
    // 100, and its height of 100 becomes the 50 rows scanned.
    const int top = static_cast<int>(kRow * (i + 1) / 2);
    const IconAndText row = FindIconAndText(output, top, top + 50, 540);
    SCOPED_TRACE(cases[i].text);
    // Fatal, because the arithmetic below would produce meaningless distances from a -1.
    ASSERT_GE(row.iconLeft, 0);
    ASSERT_GE(row.textLeft, 0);
    EXPECT_NEAR(row.iconRight - row.iconLeft + 1, kIcon / 2, 1);
    // The glyphs' own side bearing adds a pixel or two to the authored gap.
    EXPECT_GE(row.textLeft - row.iconRight - 1, kGap / 2);
    // Both columns are inclusive, so the empty columns between them number textLeft - iconRight -
    // 1. An icon ending at column 79 and text starting at column 90 leave 10, the authored gap of
    // 20 halved.
    EXPECT_LE(row.textLeft - row.iconRight - 1, kGap / 2 + 4);
    // Adding 1 turns the last inclusive column into the right-hand edge, so the centre is that of
    // the whole piece.
    const float pieceCentre = (row.iconLeft + row.textRight + 1) / 2.0f;
    // The rectangle spans 100 to 980, so on the output the left edge is 50, the right edge 490 and
    // the centre 270. The checks that involve the text's right end are looser than the icon's,
    // since a glyph's ink need not reach the end of its advance.
    switch (cases[i].align) {
      case TextAlign::MiddleLeft: EXPECT_NEAR(row.iconLeft, kLeft / 2, 1); break;
      case TextAlign::MiddleRight: EXPECT_NEAR(row.textRight + 1, (kLeft + kWidth) / 2, 4); break;
      default: EXPECT_NEAR(pieceCentre, (kLeft + kWidth / 2) / 2, 3); break;
    }
  }
}

}  // namespace
