// Text needs a real font; it uses the game's own and skips when the font is not there.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "RenderTestSupport.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/Gui.h"
#include "platform/render/TextRenderer.h"
#include "support/Process.h"
#include "support/TestRuntime.h"

using namespace platform;
using render_test::Rgb;

namespace {

const Rgb kBlack{0, 0, 0};

class TextDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    font.name = "fonts/Comfortaa-Regular.ttf";
    font.path = (std::filesystem::path(MOODCUT_SOURCE_CONTENT_DIR) / font.name).string();
    if (!std::filesystem::exists(font.path)) GTEST_SKIP() << "no font at " << font.path;
    style.font = &font;
    style.size = 24;
  }
  // Counts pixels that are not black inside a rectangle, and the reddest of them.
  int Lit(const SDL_Rect& r) {
    int lit = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x) lit += canvas.At(x, y) != kBlack;
    return lit;
  }

  Runtime runtime{test_support::CodeRuntimeOptions()};  // its teardown forgets the icon sheet
  Font font;
  TextStyle style;
  render_test::Canvas canvas{runtime, 200, 100};
};

TEST_F(TextDrawing, EachStringIsRasterisedOnceWhateverItsColour) {
  TextRenderer& text = canvas.renderer().Text();
  for (int frame = 0; frame < 5; ++frame) {
    canvas.Clear(kBlack);
    style.color = {1, 1, frame * 0.2f, 1};  // a colour blend must not re-rasterise
    text.Draw(style, "Hello", {0, 0, 200, 50});
    text.EndFrame();
  }
  EXPECT_EQ(text.RasterCount(), 1);
  EXPECT_GT(Lit({0, 0, 100, 40}), 20);
  EXPECT_EQ(Lit({0, 50, 200, 50}), 0);

  text.Draw(style, "Hello!", {0, 0, 200, 50});
  EXPECT_EQ(text.RasterCount(), 2);
  style.size = 30;
  text.Draw(style, "Hello!", {0, 0, 200, 50});
  EXPECT_EQ(text.RasterCount(), 3);
}

TEST_F(TextDrawing, APulsingTextReusesAFewSizesAndSettlesOnItsExactSize) {
  TextRenderer& text = canvas.renderer().Text();
  style.color = {1, 1, 1, 1};
  // A button pulsing to 150 % and back, a beat a second: 13 whole pixel sizes, 4 or 5 rungs of the ladder.
  for (int frame = 0; frame < 60; ++frame) {
    style.size = 24.0f * (1.0f + 0.5f * std::abs(std::sin(frame * 0.1f)));
    text.Draw(style, "Play", {0, 0, 200, 50});
    text.EndFrame();
  }
  const int duringPulse = text.RasterCount();
  EXPECT_LE(duringPulse, 6);
  for (int frame = 0; frame < 3; ++frame) {
    style.size = 24.0f;
    text.Draw(style, "Play", {0, 0, 200, 50});
    text.EndFrame();
  }
  EXPECT_LE(text.RasterCount(), duringPulse + 1);
  canvas.Clear(kBlack);
  text.Draw(style, "Play", {0, 0, 200, 50});
  EXPECT_GT(Lit({0, 0, 100, 40}), 20);
}

TEST_F(TextDrawing, UnusedTextsAreEvicted) {
  TextRenderer& text = canvas.renderer().Text();
  text.Draw(style, "gone soon", {0, 0, 200, 50});
  text.Draw(style, "kept", {0, 0, 200, 50});
  for (int frame = 0; frame <= TextRenderer::EVICT_AFTER_FRAMES + 1; ++frame) {
    text.Draw(style, "kept", {0, 0, 200, 50});
    text.EndFrame();
  }
  EXPECT_EQ(text.CachedTexts(), 1u);
  text.Draw(style, "gone soon", {0, 0, 200, 50});
  EXPECT_EQ(text.RasterCount(), 3);
}

TEST_F(TextDrawing, AlignmentPlacesTheBlockInTheBox) {
  style.color = {1, 1, 1, 1};
  style.align = TextAlign::LowerRight;
  canvas.Clear(kBlack);
  canvas.renderer().Text().Draw(style, "Moodcut", {0, 0, 200, 100});
  EXPECT_EQ(Lit({0, 0, 200, 50}), 0);
  EXPECT_EQ(Lit({0, 0, 80, 100}), 0);
  EXPECT_GT(Lit({100, 60, 100, 40}), 20);
}

TEST_F(TextDrawing, WrappingMeasuresMoreLinesInANarrowBox) {
  TextRenderer& text = canvas.renderer().Text();
  const Vec2 oneLine = text.Measure(style, "tap to cut the angry ones", 0);
  const Vec2 wrapped = text.Measure(style, "tap to cut the angry ones", oneLine.x / 2);
  EXPECT_LE(wrapped.x, oneLine.x / 2);
  EXPECT_GT(wrapped.y, oneLine.y * 2);
}

// A size between whole pixels (a window drawn smaller or larger than the canvas) is laid out at
// the nearest whole size and drawn scaled to it; measuring must break lines where drawing does,
// or a text laid out by its measure runs past its box. Each wrap width is the width the text takes
// on one line at the whole size: a size a little above it needs two lines, a little below it one.
TEST_F(TextDrawing, MeasuringBreaksLinesWhereDrawingDoesAtSizesBetweenWholePixels) {
  struct Case {
    const char* text;
    float size;
    float wrapBelowOneLine;  // how much narrower than the text's one line at the whole size
  };
  const Case cases[] = {
      {"Privacy policy", 20.4f, 0},
      {"Privacy policy", 19.6f, 1},
      {"tap to cut them", 16.45f, 0},
      {"Политика конфиденциальности", 10.3f, 0},
      {"Политика конфиденциальности", 9.7f, 1},
      {"Собери все кристаллы", 13.6f, 1},
  };
  TextRenderer& text = canvas.renderer().Text();
  style.color = {1, 1, 1, 1};
  style.align = TextAlign::UpperLeft;
  style.wrap = true;
  for (const Case& c : cases) {
    // The last case's text is forgotten, so this one's size is not taken for an animation.
    for (int frame = 0; frame <= TextRenderer::EVICT_AFTER_FRAMES + 1; ++frame) text.EndFrame();
    style.size = std::round(c.size);
    const float wrapWidth = text.Measure(style, c.text, 0).x - c.wrapBelowOneLine;
    style.size = c.size;
    const Vec2 block = text.Measure(style, c.text, wrapWidth);
    canvas.Clear(kBlack);
    text.Draw(style, c.text, {0, 0, wrapWidth, 100});
    int right = 0, bottom = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 200; ++x)
        if (canvas.At(x, y) != kBlack) right = std::max(right, x + 1), bottom = std::max(bottom, y + 1);
    // The glyphs reach close to the block's right edge and down to its last line's baseline.
    const std::string what = std::string(c.text) + " at " + std::to_string(c.size);
    EXPECT_LE(right, block.x + 1) << what;
    EXPECT_GT(right, block.x - c.size * 0.25f) << what;
    EXPECT_LE(bottom, block.y + 1) << what;
    EXPECT_GT(bottom, block.y - c.size * 0.5f) << what;
  }
}

// A font file read once serves every size; one that is missing or is no font draws and measures
// nothing, at any size.
TEST_F(TextDrawing, OneFontFileServesEverySizeAndABrokenOneDrawsNothing) {
  TextRenderer& text = canvas.renderer().Text();
  style.color = {1, 1, 1, 1};
  for (const float size : {12.0f, 24.0f, 36.0f}) {
    style.size = size;
    canvas.Clear(kBlack);
    text.Draw(style, "Moodcut", {0, 0, 200, 100});
    EXPECT_GT(Lit({0, 0, 200, 100}), 10) << size;
  }
  test_support::TempDir dir;
  Font missing{"fonts/Missing.ttf", (dir / "Missing.ttf").string()};
  Font notAFont{"fonts/Garbage.ttf", (dir / "Garbage.ttf").string()};
  std::ofstream(notAFont.path) << "not a font at all";
  for (const Font* broken : {&missing, &notAFont})
    for (const float size : {12.0f, 24.0f}) {
      style.font = broken;
      style.size = size;
      canvas.Clear(kBlack);
      text.Draw(style, "Moodcut", {0, 0, 200, 100});
      EXPECT_EQ(Lit({0, 0, 200, 100}), 0) << broken->name;
      EXPECT_EQ(text.Measure(style, "Moodcut", 0), (Vec2{})) << broken->name;
    }
}

TEST_F(TextDrawing, IconsDrawInTheirOwnColoursAtTextHeight) {
  render_test::PictureDir pictures;
  const Sprite green = pictures.Solid("gem", 8, 8, {0, 255, 0});
  TextRenderer::SetIconSheet({nullptr, &green});
  EXPECT_TRUE(TextRenderer::IconIndexValid(1));
  EXPECT_FALSE(TextRenderer::IconIndexValid(0));
  style.color = {1, 0, 0, 1};
  canvas.Clear(kBlack);
  canvas.renderer().Text().Draw(style, "<sprite=1>", {0, 0, 200, 100});
  const Vec2 size = canvas.renderer().Text().Measure(style, "<sprite=1>", 0);
  EXPECT_EQ(size.x, size.y);
  EXPECT_EQ(canvas.At(static_cast<int>(size.x / 2), static_cast<int>(size.y / 2)), (Rgb{0, 255, 0}));
}

TEST_F(TextDrawing, GuiLabelsAreInCanvasPixelsAndLastOnlyTheirFrame) {
  World& world = runtime.world();
  Time::Advance(1.0 / 60.0);
  canvas.renderer().SetViewport({0, 0, 54, 96});  // a twentieth of the canvas
  style.color = {1, 1, 1, 1};
  style.size = 400;  // canvas pixels: 20 in the output
  Gui::Label({0, 960, 1080, 960}, "88", style);
  DrawFrame(world, canvas.renderer());
  EXPECT_EQ(Lit({0, 0, 54, 48}), 0);
  EXPECT_GT(Lit({0, 48, 54, 48}), 10);

  Time::Advance(1.0 / 60.0);
  DrawFrame(world, canvas.renderer());
  EXPECT_EQ(Lit({0, 0, 54, 96}), 0);
}

}  // namespace
