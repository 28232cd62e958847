// The paged scroller: a release glides to a whole page, the next one only past a fifth of a
// page; the dots follow; a dot jumps; opening the shop shows the first page.
#include <gtest/gtest.h>

#include "ShopTestSupport.h"
#include "run/UI.h"
#include "support/CaseNames.h"

namespace shop_test {
namespace {

class PagedScroller : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    BeginLoad();
    Scroller(3);  // a step of 0.5, a glide of 1/32 a frame, a fifth of a page is 0.1
    Button();
    EndLoad();
  }
  ScrollView& view() { return Get<ScrollView>("Scroll"); }
  float position() { return view().horizontalNormalizedPosition(); }
  // Where a release leaves the pages, once the glide is over.
  void Release(float at, float velocity) {
    view().SetHorizontalNormalizedPosition(at);
    view().velocity.x = velocity;
    onScroll->OnEndDrag(PointerEvent{});
    for (int frame = 0; frame < 60 && world.TaskCount() > 0; ++frame) RunFrame(world);
    ASSERT_EQ(world.TaskCount(), 0u) << "the glide never ended";
  }
  int LitDot() {
    int lit = -1;
    for (int i = 0; i < 3; ++i)
      if (Get<Image>("DotImage" + std::to_string(i)).color == Color{1, 1, 1, 1}) lit = lit == -1 ? i : -2;
    return lit;
  }
};

struct Glide {
  float at;
  float velocity;  // negative: the content moves towards the later pages
  float endsAt;
  int page;
};

class Glides : public PagedScroller, public ::testing::WithParamInterface<Glide> {};

TEST_P(Glides, EndOnAWholePage) {
  Release(GetParam().at, GetParam().velocity);
  EXPECT_NEAR(position(), GetParam().endsAt, 1e-4);
  EXPECT_EQ(onScroll->id(), GetParam().page);
  EXPECT_EQ(LitDot(), GetParam().page);
}

INSTANTIATE_TEST_SUITE_P(ThreePages, Glides,
                         ::testing::Values(Glide{0.35f, -100, 0.5f, 1},  // past the fifth: on to page 1
                                           Glide{0.08f, -100, 0.0f, 0},  // short of it: back to page 0
                                           Glide{0.45f, 100, 0.5f, 1},   // back less than a fifth: stays on 1
                                           Glide{0.35f, 100, 0.0f, 0},   // back more: down to page 0
                                           Glide{0.5f, 0, 0.5f, 1},      // on a page at rest
                                           Glide{0.95f, -100, 1.0f, 2}), test_support::CaseName());

TEST_F(PagedScroller, AGlideTakesAboutSixteenFramesAPage) {
  view().SetHorizontalNormalizedPosition(0.11f);
  view().velocity.x = -100;
  onScroll->OnEndDrag(PointerEvent{});
  int frames = 0;
  while (world.TaskCount() > 0 && frames < 100) {
    RunFrame(world);
    ++frames;
  }
  EXPECT_GE(frames, 10);
  EXPECT_LE(frames, 17);
  EXPECT_NEAR(position(), 0.5f, 1e-4);
}

TEST_F(PagedScroller, AReleaseAtRestOnTheLastPageTouchesNothing) {
  onScroll->SetWindow(2);
  Get<Image>("DotImage2").color = Color{0.5f, 0.5f, 0.5f, 1};
  view().SetHorizontalNormalizedPosition(1.0f);
  Release(1.0f, 0);
  EXPECT_EQ(position(), 1.0f);
  EXPECT_EQ(Get<Image>("DotImage2").color, (Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(PagedScroller, PulledPastTheLastPageItComesBackToIt) {
  Release(1.3f, -100);
  EXPECT_NEAR(position(), 1.0f, 1e-4);
  EXPECT_EQ(LitDot(), 2);
}

TEST_F(PagedScroller, ADotJumpsToItsPageAndEndsTheGlide) {
  view().SetHorizontalNormalizedPosition(0.3f);
  view().velocity.x = -100;
  onScroll->OnEndDrag(PointerEvent{});
  ASSERT_GT(world.TaskCount(), 0u);
  Get<CanvasGroup>("Border").alpha = 1;
  Get<ScrollDot>("Dot2").OnPointerDown(PointerEvent{});
  EXPECT_EQ(position(), 1.0f);
  EXPECT_EQ(LitDot(), 2);
  EXPECT_EQ(Get<CanvasGroup>("Border").alpha, 0.0f);
  RunFrame(world);
  EXPECT_EQ(world.TaskCount(), 0u);
  EXPECT_EQ(position(), 1.0f);
}

TEST_F(PagedScroller, ADragHidesTheBorderAndSaysSo) {
  ChannelRecorder<> drags(OnScroll::onBeginDrag);
  Get<CanvasGroup>("Border").alpha = 1;
  onScroll->OnBeginDrag(PointerEvent{});
  EXPECT_EQ(Get<CanvasGroup>("Border").alpha, 0.0f);
  EXPECT_EQ(drags.calls.size(), 1u);
}

TEST_F(PagedScroller, TheShopOpensOnItsFirstPage) {
  onScroll->SetWindow(2);
  UI::onState.Raise(CanvasState::Menu);
  EXPECT_EQ(position(), 1.0f);
  UI::onState.Raise(CanvasState::Shop);
  EXPECT_EQ(position(), 0.0f);
  EXPECT_EQ(LitDot(), 0);
}

}  // namespace
}  // namespace shop_test
