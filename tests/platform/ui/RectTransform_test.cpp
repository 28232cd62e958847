// Rectangles anchored in their parents, in canvas pixels (top-left origin, y down).
#include <gtest/gtest.h>

#include <functional>

#include "UiTestSupport.h"
#include "support/CaseNames.h"

using namespace platform;
using namespace ui_test;

namespace {

void ExpectRect(const SDL_FRect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, 1e-3f);
  EXPECT_NEAR(r.y, y, 1e-3f);
  EXPECT_NEAR(r.w, w, 1e-3f);
  EXPECT_NEAR(r.h, h, 1e-3f);
}

// A case sets only the fields it is about; the rest keep the component's defaults. The expected
// rectangle has y down, while anchors, pivots and anchoredPosition count y up, so a positive y
// offset lowers the expected y.
struct LayoutCase {
  const char* name;
  std::function<void(RectTransform&, Transform&)> place;
  SDL_FRect expected;
};

const LayoutCase kLayouts[] = {
    {"stretched with margins",
     [](RectTransform& r, Transform&) {
       // The anchors span the whole 1080 by 1920 canvas and sizeDelta is added to that: 1080 - 100
       // = 980, 1920 - 200 = 1720. The centred default pivot splits the difference into margins of
       // 50 and 100.
       r.anchorMin = {0, 0};
       r.anchorMax = {1, 1};
       r.sizeDelta = {-100, -200};
     },
     {50, 100, 980, 1720}},
    {"centred, moved up and right",
     [](RectTransform& r, Transform&) {
       // The centre goes from (540, 960) to (640, 760); taking off half the size gives (540, 710).
       r.anchoredPosition = {100, 200};
       r.sizeDelta = {200, 100};
     },
     {540, 710, 200, 100}},
    {"bottom-right anchor, bottom-left pivot",
     [](RectTransform& r, Transform&) {
       // The pivot lands at (1080 - 10, 1920 - 20) = (1070, 1900) and is the bottom-left corner,
       // so the top is 1900 - 50 = 1850. The box runs past the right edge and is not clipped.
       r.anchorMin = r.anchorMax = {1, 0};
       r.pivot = {0, 0};
       r.anchoredPosition = {-10, 20};
       r.sizeDelta = {100, 50};
     },
     {1070, 1850, 100, 50}},
    {"a stripe along the top",
     [](RectTransform& r, Transform&) {
       r.anchorMin = {0, 1};
       r.anchorMax = {1, 1};
       r.pivot = {0.5f, 1};
       r.sizeDelta = {0, 300};
     },
     {0, 0, 1080, 300}},
    {"scaled about a centred pivot",
     [](RectTransform& r, Transform& t) {
       r.sizeDelta = {200, 100};
       t.localScale = {0.5f, 0.5f, 1};
     },
     {490, 935, 100, 50}},
    {"scaled about a top-left pivot",
     [](RectTransform& r, Transform& t) {
       r.anchorMin = r.anchorMax = {0, 1};
       r.pivot = {0, 1};
       r.anchoredPosition = {10, -20};
       r.sizeDelta = {200, 100};
       t.localScale = {2, 2, 1};
     },
     {10, 20, 400, 200}},
    {"turned a quarter about its centre",
     [](RectTransform& r, Transform& t) {
       // CanvasRect gives the upright bounds of the turned box: 100 by 200 about (540, 960).
       r.sizeDelta = {200, 100};
       t.localEulerAngles = {0, 0, 90};
     },
     {490, 860, 100, 200}},
};

class Layout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(Layout, PlacesTheRectangleOnTheCanvas) {
  World world;
  SceneObject* object = world.CreateObject("Box", MakeCanvas(world, "Canvas"));
  auto* rect = object->AddComponent<RectTransform>();
  GetParam().place(*rect, object->transform());
  const SDL_FRect& e = GetParam().expected;
  ExpectRect(rect->CanvasRect(), e.x, e.y, e.w, e.h);
}

INSTANTIATE_TEST_SUITE_P(Table, Layout, ::testing::ValuesIn(kLayouts), test_support::CaseName());

TEST(RectTransform, ChildrenFollowTheirParentsRectangleAndScale) {
  World world;
  SceneObject* panel = MakeBox(world, "Panel", MakeCanvas(world, "Canvas"), 100, 100, 400, 400);
  SceneObject* fill = world.CreateObject("Fill", panel);  // no rectangle of its own: fills the panel
  SceneObject* corner = MakeBox(world, "Corner", panel, 300, 300, 100, 100);
  ExpectRect(corner->GetComponent<RectTransform>()->CanvasRect(), 400, 400, 100, 100);
  EXPECT_TRUE(RectTransform::NodeOf(*fill).ContainsCanvasPoint({101, 499}));

  // A pop-in at half size shrinks the panel and everything in it towards the panel's pivot.
  panel->transform().localScale = {0.5f, 0.5f, 1};
  // The panel's pivot is its top-left corner at (100, 100), so the offset of 300 halves to 150 and
  // the corner lands at 250. The panel now ends at 300, which leaves (101, 499) outside.
  ExpectRect(corner->GetComponent<RectTransform>()->CanvasRect(), 250, 250, 50, 50);
  EXPECT_FALSE(RectTransform::NodeOf(*fill).ContainsCanvasPoint({101, 499}));
  // A zero scale leaves no area and can't be divided out to map a point back, yet the check must
  // still answer no.
  panel->transform().localScale = {0, 0, 1};
  EXPECT_FALSE(corner->GetComponent<RectTransform>()->ContainsCanvasPoint({400, 400}));
}

TEST(RectTransform, WorldPositionAlignsRectanglesUnderDifferentParents) {
  World world;
  SceneObject* canvas = MakeCanvas(world, "Canvas");
  SceneObject* content = MakeBox(world, "Content", canvas, -700, 300, 3240, 800);
  auto* tile = MakeBox(world, "Tile", content, 1500, 200, 250, 300)->GetComponent<RectTransform>();
  SceneObject* overlay = MakeBox(world, "Overlay", canvas, 0, 0, 1080, 1920);
  overlay->transform().localScale = {0.8f, 0.8f, 1};
  auto* border = world.CreateObject("Border", overlay)->AddComponent<RectTransform>();
  border->pivot = {0.5f, 0.5f};

  const Vec3 target = tile->WorldPosition();
  EXPECT_NEAR(target.x, 800, 1e-3f);  // the tile's pivot (0, 1) is its top-left corner
  EXPECT_NEAR(target.y, 500, 1e-3f);
  // The border's parent is scaled by 0.8, so the target has to be converted: (800, 500) on the
  // canvas is (1000, 625) from the overlay's corner in its own units.
  border->SetWorldPosition(target);
  EXPECT_NEAR(border->WorldPosition().x, target.x, 1e-3f);
  EXPECT_NEAR(border->WorldPosition().y, target.y, 1e-3f);

  // These anchors already span 216 by 192 of the overlay, so a sizeDelta of 250 by 300 would give
  // 466 by 492; SetSize has to take the span off.
  border->anchorMin = {0.2f, 0.2f};
  border->anchorMax = {0.4f, 0.3f};
  border->SetSize(tile->Size());
  EXPECT_NEAR(border->Size().x, 250, 1e-3f);
  EXPECT_NEAR(border->Size().y, 300, 1e-3f);
}

}  // namespace
