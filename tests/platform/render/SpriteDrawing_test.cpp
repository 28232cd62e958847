// Whole frames drawn with the software renderer: camera background, letterbox bars, sprites at
// known world positions, tint, sorting, mirroring, partial fills and nine-slicing.
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "support/CaseNames.h"
#include "support/TestRuntime.h"

using namespace platform;
using render_test::Rgb;

namespace {

const Rgb kWhite{255, 255, 255}, kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0}, kBlack{0, 0, 0};
const Rgb kSky{51, 102, 153};

// A 108 x 192 output (a tenth of the reference canvas); camera of half-height 8 at the origin, so
// one world unit is 12 pixels and the world origin is pixel (54, 96).
class SpriteFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneObject* cameraObject = world.CreateObject("Main Camera");
    cameraObject->tag = "MainCamera";
    camera = cameraObject->AddComponent<Camera>();
    camera->backgroundColor = {0.2f, 0.4f, 0.6f, 1.0f};
  }

  SpriteRenderer* Place(const Sprite& sprite, Vec2 at, Color tint = {}, int order = 0) {
    SceneObject* object = world.CreateObject("Sprite");
    object->transform().localPosition = {at.x, at.y, 0};
    auto* r = object->AddComponent<SpriteRenderer>();
    r->sprite = &sprite;
    r->color = tint;
    r->sortingOrder = order;
    return r;
  }

  Runtime runtime{test_support::CodeRuntimeOptions()};
  World& world = runtime.world();
  Camera* camera = nullptr;
  render_test::Canvas canvas{runtime, 108, 192};
  render_test::PictureDir pictures;
};

TEST_F(SpriteFrame, BackgroundSpritesAndTint) {
  // 4 pixels at 4 per unit: one world unit, 12 output pixels.
  const Sprite white = pictures.Solid("white", 4, 4, kWhite, 4.0f);
  Place(white, {2, 3});
  Place(white, {-2, -3}, {1, 0, 0, 1});
  DrawFrame(world, canvas.renderer());

  EXPECT_EQ(canvas.At(5, 5), kSky);
  EXPECT_EQ(canvas.At(78, 60), kWhite);  // (2, 3): 54 + 24, 96 - 36
  EXPECT_EQ(canvas.At(73, 55), kWhite);  // just inside its top left corner (72, 54)
  EXPECT_EQ(canvas.At(70, 60), kSky);    // just outside
  EXPECT_EQ(canvas.At(30, 132), kRed);   // (-2, -3), tinted
  EXPECT_EQ(camera->WorldToScreen({2, 3}).x, 78.0f);

  DrawFrame(world, canvas.renderer());
  EXPECT_EQ(canvas.renderer().TextureLoads(), 1);  // one picture, shared, read once
}

TEST_F(SpriteFrame, LetterboxBarsAreBlackAndTheWorldIsClipped) {
  render_test::Canvas wide(runtime, 200, 192);
  wide.renderer().SetViewport({46, 0, 108, 192});
  const Sprite white = pictures.Solid("white", 4, 4, kWhite, 4.0f);
  Place(white, {-4.5f, 0});  // straddles the left edge of the viewport
  DrawFrame(world, wide.renderer());
  EXPECT_EQ(wide.At(10, 96), kBlack);
  EXPECT_EQ(wide.At(44, 96), kBlack);  // left of the viewport: clipped away
  EXPECT_EQ(wide.At(47, 96), kWhite);
  EXPECT_EQ(wide.At(150, 20), kSky);
  EXPECT_EQ(wide.At(190, 20), kBlack);
}

TEST_F(SpriteFrame, HigherSortingOrderDrawsOnTopWhateverTheCreationOrder) {
  const Sprite red = pictures.Solid("red", 4, 4, kRed, 4.0f);
  const Sprite blue = pictures.Solid("blue", 4, 4, kBlue, 4.0f);
  Place(red, {0, 0}, {}, 5);
  Place(blue, {0, 0}, {}, 1);
  Place(blue, {2, 0}, {}, 0);
  Place(red, {2, 0}, {}, 0);  // same order: the later one wins
  DrawFrame(world, canvas.renderer());
  EXPECT_EQ(canvas.At(54, 96), kRed);
  EXPECT_EQ(canvas.At(78, 96), kRed);
}

TEST_F(SpriteFrame, InactiveObjectsAndDisabledRenderersAreNotDrawn) {
  const Sprite white = pictures.Solid("white", 4, 4, kWhite, 4.0f);
  Place(white, {0, 0})->gameObject().SetActive(false);
  Place(white, {2, 0})->SetEnabled(false);
  DrawFrame(world, canvas.renderer());
  EXPECT_EQ(canvas.At(54, 96), kSky);
  EXPECT_EQ(canvas.At(78, 96), kSky);
}

// Mirroring: a picture red on its left half and blue on its right, pivot at its left edge.
struct MirrorCase {
  const char* what;
  float scaleX;
  bool flipX;
  int leftPixelX, rightPixelX;  // output columns checked on the sprite's row
  Rgb left, right;
};
void PrintTo(const MirrorCase& c, std::ostream* os) { *os << c.what; }

class Mirroring : public SpriteFrame, public ::testing::WithParamInterface<MirrorCase> {};

TEST_P(Mirroring, NegativeScaleAndFlipMirrorAboutThePivot) {
  const MirrorCase& c = GetParam();
  Sprite halves = pictures.Make("halves", 4, 2, [](int x, int) { return x < 2 ? kRed : kBlue; }, 4.0f);
  halves.pivot = {0.0f, 0.5f};
  SpriteRenderer* r = Place(halves, {0, 0});
  r->gameObject().transform().localScale = {c.scaleX, 1, 1};
  r->flipX = c.flipX;
  DrawFrame(world, canvas.renderer());
  EXPECT_EQ(canvas.At(c.leftPixelX, 96), c.left) << c.what;
  EXPECT_EQ(canvas.At(c.rightPixelX, 96), c.right) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Table, Mirroring,
                         ::testing::Values(MirrorCase{"plain: extends right of the pivot", 1, false, 57, 63, kRed, kBlue},
                                           MirrorCase{"negative scale: extends left, mirrored", -1, false, 45, 51, kBlue, kRed},
                                           MirrorCase{"flipX: the same as a negative scale", 1, true, 45, 51, kBlue, kRed},
                                           MirrorCase{"both cancel out", -1, true, 57, 63, kRed, kBlue},
                                           MirrorCase{"scale -2: twice as wide", -2, false, 33, 51, kBlue, kRed}), test_support::CaseName());

TEST_F(SpriteFrame, RotationTurnsCounterClockwise) {
  // A 1 x 3 unit bar pointing right from its pivot; turned 90 degrees it points up.
  Sprite bar = pictures.Solid("bar", 12, 4, kGreen, 4.0f);
  bar.pivot = {0.0f, 0.5f};
  Place(bar, {0, 0})->gameObject().transform().localEulerAngles = {0, 0, 90};
  DrawFrame(world, canvas.renderer());
  EXPECT_EQ(canvas.At(54, 70), kGreen);  // two units up
  EXPECT_EQ(canvas.At(78, 96), kSky);    // nothing to the right any more
}

TEST_F(SpriteFrame, FilledDrawLeavesTheRightHalfUntouched) {
  const Sprite halves = pictures.Make("halves", 8, 8, [](int x, int) { return x < 4 ? kRed : kBlue; });
  canvas.Clear(kBlack);
  canvas.renderer().DrawSpriteFilled(halves, {10, 10, 80, 40}, {}, 0.5f);
  EXPECT_EQ(canvas.At(12, 30), kRed);
  EXPECT_EQ(canvas.At(45, 30), kRed);   // the left half of the picture, cropped (not squashed)
  EXPECT_EQ(canvas.At(52, 30), kBlack);  // right of the fill: untouched
  EXPECT_EQ(canvas.At(88, 30), kBlack);
}

TEST_F(SpriteFrame, NineSliceKeepsCornersAndStretchesTheCentre) {
  // 3 x 3: green corners, red edges, blue centre; one-pixel borders scaled by 5.
  Sprite frame = pictures.Make("frame", 3, 3, [](int x, int y) {
    const bool edgeX = x != 1, edgeY = y != 1;
    return edgeX && edgeY ? kGreen : (edgeX || edgeY ? kRed : kBlue);
  });
  for (float& b : frame.border) b = 1;
  canvas.Clear(kBlack);
  canvas.renderer().DrawSpriteSliced(frame, {10, 10, 60, 40}, {}, 5.0f);
  EXPECT_EQ(canvas.At(12, 12), kGreen);  // top left corner, 5 pixels
  EXPECT_EQ(canvas.At(67, 47), kGreen);  // bottom right corner
  EXPECT_EQ(canvas.At(40, 12), kRed);    // top edge
  EXPECT_EQ(canvas.At(12, 30), kRed);    // left edge
  EXPECT_EQ(canvas.At(40, 30), kBlue);   // centre
  EXPECT_EQ(canvas.At(16, 30), kBlue);   // the centre starts right after the 5-pixel border
}

TEST(CameraMapping, ScreenAndWorldRoundTrip) {
  Runtime runtime{test_support::CodeRuntimeOptions()};
  World& world = runtime.world();
  SceneObject* object = world.CreateObject("Main Camera");
  object->tag = "MainCamera";
  object->transform().localPosition = {1, -2, -10};
  auto* camera = object->AddComponent<Camera>();
  ASSERT_EQ(Camera::Main(), camera);
  const SDL_Rect viewport{100, 0, 1080, 1920};
  EXPECT_FLOAT_EQ(camera->PixelsPerUnit(viewport), 120.0f);
  const SDL_FPoint centre = camera->WorldToScreen({1, -2}, viewport);
  EXPECT_FLOAT_EQ(centre.x, 640.0f);
  EXPECT_FLOAT_EQ(centre.y, 960.0f);
  const Vec2 back = camera->ScreenToWorld(camera->WorldToScreen({3.5f, 4.25f}, viewport), viewport);
  EXPECT_FLOAT_EQ(back.x, 3.5f);
  EXPECT_FLOAT_EQ(back.y, 4.25f);
  // Without a renderer (the runtime was given none), screen means the reference canvas.
  ASSERT_EQ(Renderer::Current(), nullptr);
  EXPECT_FLOAT_EQ(camera->WorldToScreen({1, -2 + 1}).y, 960.0f - 120.0f);
}

}  // namespace
