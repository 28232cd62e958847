// The offscreen frame's own drawing (the Renderer handed its target surface): where pictures
// land, tints, turns, nine-slices, partial fills, clipping, and that it matches what SDL draws.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "RenderTestSupport.h"
#include "platform/render/SoftwareDrawing.h"
#include "support/TestRuntime.h"

using namespace platform;
using render_test::Rgb;

namespace {

// The tests compare exact channels, so these colours use only 0 and 255, which opaque copying
// leaves unchanged.
const Rgb kWhite{255, 255, 255}, kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0}, kBlack{0, 0, 0};

// Colour channels within a few steps: filtering may round a little differently.
::testing::AssertionResult Near(Rgb actual, Rgb expected, int tolerance = 3) {
  // Each channel is compared on its own, so one channel more than `tolerance` off fails however
  // close the others are.
  if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
      std::abs(actual.b - expected.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " is not near " << expected;
}

// Members are built top to bottom and torn down in reverse: the canvas registers its renderer with
// the runtime, so it must come after it and go before it.
class DirectDrawing : public ::testing::Test {
 protected:
  void SetUp() override { canvas.Clear(kBlack); }
  Renderer& renderer() { return canvas.renderer(); }

  Runtime runtime{test_support::CodeRuntimeOptions()};
  // The last argument hands the Renderer the surface; without it these tests would exercise SDL's
  // drawing instead.
  render_test::Canvas canvas{runtime, 120, 120, true};
  render_test::PictureDir pictures;
};

// Guards the rest of the suite: with a null Software() the pixel checks could still pass through
// SDL without testing direct drawing.
TEST_F(DirectDrawing, IsUsedForAnArgbSurface) { EXPECT_NE(renderer().Software(), nullptr); }

TEST_F(DirectDrawing, AnUprightSpriteFillsItsWholePixelBoxTinted) {
  const Sprite white = pictures.Solid("white", 4, 4, kWhite);
  renderer().DrawSprite(white, {10.6f, 20.2f, 30.9f, 10.5f}, {1, 0, 0, 1});
  // The box covers columns 10 to 39 and rows 20 to 29, so the checks take its first and last
  // pixels and then neighbours just outside.
  EXPECT_EQ(canvas.At(10, 20), kRed);  // SDL's box: truncated to (10, 20) 30 x 10
  EXPECT_EQ(canvas.At(39, 29), kRed);
  EXPECT_EQ(canvas.At(40, 25), kBlack);
  EXPECT_EQ(canvas.At(20, 30), kBlack);
  EXPECT_EQ(canvas.At(9, 25), kBlack);
}

TEST_F(DirectDrawing, HalfAlphaBlendsWithWhatIsBelow) {
  const Sprite white = pictures.Solid("white", 4, 4, kWhite);
  renderer().DrawSprite(white, {0, 0, 20, 20}, {1, 1, 1, 0.5f});
  // Half of 255 is 127.5, hence the tolerance of one. Blue at half alpha then halves this grey to
  // 64 and adds about 127 to blue alone, giving 191.
  EXPECT_TRUE(Near(canvas.At(10, 10), {128, 128, 128}, 1));
  renderer().FillRect({0, 0, 20, 20}, {0, 0, 1, 0.5f});
  EXPECT_TRUE(Near(canvas.At(10, 10), {64, 64, 191}, 1));
}

TEST_F(DirectDrawing, TurnsClockwiseAboutTheCentreAndMirrorsInsideTheBox) {
  // Left half red, right half blue; a 40 x 10 bar turned 90 degrees about its left end.
  const Sprite halves = pictures.Make("halves", 8, 2, [](int x, int) { return x < 4 ? kRed : kBlue; });
  // The pivot is relative to the box, so it lies at (60, 60) on the canvas. The turned bar hangs
  // from there to about y = 100, red for the first 20 pixels and blue for the rest.
  const SDL_FPoint leftEnd{0, 5};
  renderer().DrawSprite(halves, {60, 55, 40, 10}, {}, 90, &leftEnd);
  EXPECT_TRUE(Near(canvas.At(60, 70), kRed));   // first half, now below the pivot
  EXPECT_TRUE(Near(canvas.At(60, 90), kBlue));  // second half, further down
  EXPECT_EQ(canvas.At(80, 60), kBlack);         // nothing left to the right
  canvas.Clear(kBlack);
  // Mirroring swaps the halves but leaves the box at columns 20 to 59, so blue now comes first.
  renderer().DrawSprite(halves, {20, 20, 40, 10}, {}, 0, nullptr, true);
  EXPECT_TRUE(Near(canvas.At(25, 25), kBlue));
  EXPECT_TRUE(Near(canvas.At(55, 25), kRed));
}

TEST_F(DirectDrawing, NineSliceKeepsCornersAndStretchesTheCentre) {
  Sprite frame = pictures.Make("frame", 3, 3, [](int x, int y) {
    const bool edgeX = x != 1, edgeY = y != 1;
    return edgeX && edgeY ? kGreen : (edgeX || edgeY ? kRed : kBlue);
  });
  // One source pixel on each side is border, which makes the centre of this 3 x 3 picture a single
  // blue pixel.
  for (float& b : frame.border) b = 1;
  // With each border pixel drawn 5 wide, the left border covers columns 10 to 14: column 12 is
  // still border and column 16 already centre.
  renderer().DrawSpriteSliced(frame, {10, 10, 60, 40}, {}, 5.0f);
  EXPECT_EQ(canvas.At(12, 12), kGreen);
  EXPECT_EQ(canvas.At(67, 47), kGreen);
  EXPECT_EQ(canvas.At(40, 12), kRed);
  EXPECT_EQ(canvas.At(12, 30), kRed);
  EXPECT_EQ(canvas.At(40, 30), kBlue);
  EXPECT_EQ(canvas.At(16, 30), kBlue);
  EXPECT_EQ(canvas.At(70, 30), kBlack);
}

TEST_F(DirectDrawing, AFilledDrawStopsAtTheFillLine) {
  const Sprite halves = pictures.Make("halves", 8, 8, [](int x, int) { return x < 4 ? kRed : kBlue; });
  // Half of the 80-pixel box ends at x = 50, so column 49 is the last one drawn.
  renderer().DrawSpriteFilled(halves, {10, 10, 80, 40}, {}, 0.5f);
  EXPECT_EQ(canvas.At(12, 30), kRed);
  // Cropped, column 45 falls in the picture's fourth column, (45 - 10) / 80 * 8 = 3.5, which is
  // red; squashed into 40 pixels it would be 35 / 40 * 8 = 7, which is blue. The wider tolerance
  // allows for filtering near the colour change.
  EXPECT_TRUE(Near(canvas.At(45, 30), kRed, 16));  // cropped, not squashed
  EXPECT_EQ(canvas.At(50, 30), kBlack);
  EXPECT_EQ(canvas.At(88, 30), kBlack);
}

TEST_F(DirectDrawing, FollowsTheClipRectangle) {
  const Sprite white = pictures.Solid("white", 4, 4, kWhite);
  const SDL_Rect clip{20, 20, 10, 10};
  // The clip is set on SDL's renderer, not through the Renderer, so direct drawing has to honour
  // SDL's own state. It lets through columns and rows 20 to 29.
  SDL_RenderSetClipRect(renderer().Sdl(), &clip);
  renderer().DrawSprite(white, {0, 0, 100, 100}, {});
  SDL_RenderSetClipRect(renderer().Sdl(), nullptr);
  EXPECT_EQ(canvas.At(25, 25), kWhite);
  EXPECT_EQ(canvas.At(19, 25), kBlack);
  EXPECT_EQ(canvas.At(30, 25), kBlack);
}

TEST_F(DirectDrawing, APulseReusesAFewCopies) {
  const Sprite checks = pictures.Make("checks", 64, 64, [](int x, int y) { return (x / 8 + y / 8) % 2 ? kRed : kBlue; });
  for (int frame = 0; frame < 60; ++frame) {
    // The size swings between 72 and 88 pixels, nearly three times in 60 frames, so a copy kept
    // for each size drawn would exceed the limit of four checked below.
    const float size = 80.0f + 8.0f * std::sin(frame * 0.3f);
    renderer().DrawSprite(checks, {60 - size / 2, 60 - size / 2, size, size}, {});
    renderer().EndFrame();
  }
  EXPECT_LE(renderer().Software()->Cache().Count(), 4u);
}

// The same picture drawn by SDL and directly: close everywhere but along edges.
TEST(DirectDrawingMatchesSdl, ScaledTurnedAndTintedFaces) {
  Runtime runtime{test_support::CodeRuntimeOptions()};
  render_test::PictureDir pictures;
  const Sprite face = pictures.Make("face", 50, 50, [](int x, int y) {
    const int dx = x - 25, dy = y - 25;
    if (dx * dx + dy * dy > 24 * 24) return kBlack;
    return (x / 10 + y / 10) % 2 ? Rgb{240, 180, 40} : Rgb{60, 40, 30};
  });
  // Only the second canvas draws directly; both get identical calls, so differences come from the
  // drawing path.
  render_test::Canvas sdl{runtime, 200, 200}, direct{runtime, 200, 200, true};
  for (render_test::Canvas* canvas : {&sdl, &direct}) {
    canvas->Clear({40, 200, 150});
    canvas->renderer().DrawSprite(face, {10, 10, 80, 80}, {});
    canvas->renderer().DrawSprite(face, {110, 10, 70, 70}, {0.5f, 1, 1, 0.8f});
    const SDL_FPoint middle{40, 40};
    canvas->renderer().DrawSprite(face, {10, 110, 80, 80}, {}, 33, &middle);
  }
  long total = 0;
  int far = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x) {
      const Rgb a = sdl.At(x, y), b = direct.At(x, y);
      // The three channel differences are summed, so d runs from 0 to 765.
      const int d = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
      total += d;
      far += d > 96;
    }
  // The mean catches a slight shift over the whole picture, while the count below catches strong
  // local errors: fewer than 400 of the 40,000 pixels may differ by more than 96.
  EXPECT_LT(static_cast<double>(total) / (200 * 200), 4.0);
  EXPECT_LT(far, 200 * 200 / 100);
}

}  // namespace
