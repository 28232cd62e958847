// Showing, hiding and recolouring touch only what they must.
#include <gtest/gtest.h>

#include <cstring>

#include "UiKitTestSupport.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIExtensions.h"
#include "support/CaseNames.h"

using namespace platform;
using namespace uikit_test;

namespace {

// Compares raw bytes, so even a rewrite that moves a float by its last bit shows up. A rewrite
// with identical bytes does not.
bool BitIdentical(const void* a, const void* b, size_t size) { return std::memcmp(a, b, size) == 0; }

// The alpha set before each call, and what hiding and showing must each make of it. Both start
// from `before`; they are not chained.
struct AlphaCase {
  float before;
  float afterHide;
  float afterShow;
};

class GroupFades : public ::testing::TestWithParam<AlphaCase> {};

TEST_P(GroupFades, OnlyAFullyShownOrHiddenGroupFlipsAndFlagsStay) {
  World world;
  auto* group = world.CreateObject("Screen")->AddComponent<CanvasGroup>();
  // Both flags start true, so a hide that cleared them would be caught at the end.
  group->interactable = true;
  group->blocksRaycasts = true;

  group->alpha = GetParam().before;
  UIExtensions::HideCanvasGroup(*group);
  EXPECT_EQ(group->alpha, GetParam().afterHide);

  // Set again so that showing is tried on the original alpha and not on what hiding left.
  group->alpha = GetParam().before;
  UIExtensions::ShowCanvasGroup(*group);
  EXPECT_EQ(group->alpha, GetParam().afterShow);

  EXPECT_TRUE(group->interactable);
  EXPECT_TRUE(group->blocksRaycasts);
}

// At the ends, hiding turns 1 into 0 and showing turns 0 into 1, while a group already in the
// wanted state keeps its alpha. The in-between values 0.5 and 0.3 come through both calls
// unchanged, as a group in mid-fade would.
INSTANTIATE_TEST_SUITE_P(Alphas, GroupFades,
                         ::testing::Values(AlphaCase{1.0f, 0.0f, 1.0f}, AlphaCase{0.0f, 0.0f, 1.0f},
                                           AlphaCase{0.5f, 0.5f, 0.5f}, AlphaCase{0.3f, 0.3f, 0.3f}), test_support::CaseName());

TEST(CanvasStateOfGroup, WritesAlphaAndBothFlagsTogether) {
  World world;
  auto* group = world.CreateObject("Screen")->AddComponent<CanvasGroup>();
  // An in-between alpha, which HideCanvasGroup would leave alone; CanvasState must overwrite it in
  // any case.
  group->alpha = 0.4f;
  UIExtensions::CanvasState(*group, false);
  EXPECT_EQ(group->alpha, 0.0f);
  EXPECT_FALSE(group->interactable);
  EXPECT_FALSE(group->blocksRaycasts);

  UIExtensions::CanvasState(*group, true);
  EXPECT_EQ(group->alpha, 1.0f);
  EXPECT_TRUE(group->interactable);
  EXPECT_TRUE(group->blocksRaycasts);
}

TEST(ImageColour, ATinyDifferenceWritesNothing) {
  World world;
  auto* image = world.CreateObject("Picture")->AddComponent<Image>();
  const Color current{0.2f, 0.4f, 0.6f, 0.8f};
  image->color = current;
  // An offset of 1e-6 is many float steps at these values, so the colour passed in really differs
  // and writing it would change the bytes.
  UIExtensions::SetImageColor(*image, {0.2f + 1e-6f, 0.4f - 1e-6f, 0.6f + 1e-6f, 0.8f});
  EXPECT_TRUE(BitIdentical(&image->color, &current, sizeof(Color)));

  // A difference of 0.1 in alpha alone is enough for the colour to be written.
  UIExtensions::SetImageColor(*image, {0.2f, 0.4f, 0.6f, 0.7f});
  EXPECT_EQ(image->color, (Color{0.2f, 0.4f, 0.6f, 0.7f}));
}

TEST(ImageColour, AlphaKeepsTheColourAndASecondCallChangesNothing) {
  World world;
  auto* image = world.CreateObject("Picture")->AddComponent<Image>();
  image->color = {1, 0, 0, 1};
  UIExtensions::SetImageAlpha(*image, 0.5f);
  EXPECT_EQ(image->color, (Color{1, 0, 0, 0.5f}));
  const Color half = image->color;
  // The alpha is already 0.5, so the colour must keep its exact bytes.
  UIExtensions::SetImageAlpha(*image, 0.5f);
  EXPECT_TRUE(BitIdentical(&image->color, &half, sizeof(Color)));
}

// Two boxes under a canvas, top-left anchored, so their pivots sit at small canvas coordinates.
struct RectPair {
  // The box that is changed; `source` is the one whose place and size it takes.
  RectTransform* rect;
  RectTransform* source;
};

RectPair MakeRects(World& world, Vec2 rectPosition, Vec2 rectSize, Vec2 sourcePosition, Vec2 sourceSize) {
  SceneObject* canvas = world.CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  auto box = [&](const char* name, Vec2 position, Vec2 size) {
    auto* r = world.CreateObject(name, canvas)->AddComponent<RectTransform>();
    // With both anchors on one point, sizeDelta is the box's size itself, and anchoredPosition is
    // the pivot's offset from the canvas's top-left corner. Y runs upwards, so boxes further down
    // have a negative y.
    r->anchorMin = r->anchorMax = r->pivot = {0, 1};
    r->anchoredPosition = position;
    r->sizeDelta = size;
    return r;
  };
  // Braces evaluate left to right, so Rect is always created before Source.
  return {box("Rect", rectPosition, rectSize), box("Source", sourcePosition, sourceSize)};
}

TEST(PositionAndSize, TheSamePlaceAndSizeWriteNothing) {
  World world;
  // Apart by far less than the tolerance: not a change.
  RectPair r = MakeRects(world, {1e-6f, -2e-6f}, {200, 100}, {0, 0}, {200, 100});
  // A copy by value, so it keeps the old numbers whatever the call does to the original.
  const RectTransform before = *r.rect;
  UIExtensions::SetPositionAndSize(*r.rect, *r.source);
  // The tiny offset has to survive: copying the source's {0, 0} would change these bytes.
  EXPECT_TRUE(BitIdentical(&r.rect->anchoredPosition, &before.anchoredPosition, sizeof(Vec2)));
  EXPECT_TRUE(BitIdentical(&r.rect->sizeDelta, &before.sizeDelta, sizeof(Vec2)));
}

TEST(PositionAndSize, TheSamePlaceAndAnotherSizeWritesOnlyTheSize) {
  World world;
  // The position differs by 1e-6, which counts as the same place, while the size clearly differs.
  // This separates the two decisions.
  RectPair r = MakeRects(world, {1e-6f, 0}, {200, 100}, {0, 0}, {320, 90});
  const Vec2 position = r.rect->anchoredPosition;
  UIExtensions::SetPositionAndSize(*r.rect, *r.source);
  EXPECT_TRUE(BitIdentical(&r.rect->anchoredPosition, &position, sizeof(Vec2)));
  EXPECT_EQ(r.rect->Size(), (Vec2{320, 90}));
}

TEST(PositionAndSize, AnotherPlaceMovesTheRectOntoTheSource) {
  World world;
  RectPair r = MakeRects(world, {10, -20}, {200, 100}, {300, -400}, {50, 60});
  UIExtensions::SetPositionAndSize(*r.rect, *r.source);
  // Both boxes share parent, anchors and pivot, so equal pivot positions in the world and equal
  // sizes mean the rect covers the source exactly.
  EXPECT_EQ(r.rect->WorldPosition(), r.source->WorldPosition());
  EXPECT_EQ(r.rect->Size(), (Vec2{50, 60}));
}

}  // namespace
