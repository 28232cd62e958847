// The horizontal scroll view: drag, velocity, inertia on release and the spring at the ends.
#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/ScrollView.h"
#include "support/TestRuntime.h"

using namespace platform;
using namespace ui_test;

namespace {

// Another component on the scroll view's object, as a pager would be: it hears the same drag.
class DragWatcher : public Component {
 public:
  std::vector<std::string> heard;
  float velocityAtEnd = 0;
  void OnBeginDrag(const PointerEvent&) override { heard.push_back("begin"); }
  void OnEndDrag(const PointerEvent&) override {
    heard.push_back("end");
    velocityAtEnd = gameObject().GetComponent<ScrollView>()->velocity.x;
  }
};
const bool registered = RegisterPointerHandler<DragWatcher>(PointerKind::Drag);

// Three pages of 1080 side by side in a full-width viewport 600 high, at y 500.
class Scroll : public ::testing::Test {
 protected:
  void SetUp() override {
    screen = MakeCanvas(world, "Shop")->GetComponent<Canvas>();
    SceneObject* object = MakePanel(world, "Pages", &screen->gameObject(), 0, 500, 1080, 600);
    scroll = object->AddComponent<ScrollView>();
    watcher = object->AddComponent<DragWatcher>();
    scroll->contentRect = MakeBox(world, "Content", object, 0, 0, 3240, 600)->GetComponent<RectTransform>();
    RunFrame(world);
  }

  // Presses at x, then moves by dx each frame for `frames` frames; optionally lets go.
  void Drag(float x, float dx, int frames, bool release = true) {
    EventSystem& events = world.Service<EventSystem>();
    events.PointerDown(0, {x, 800});
    for (int i = 1; i <= frames; ++i) {
      events.PointerMove(0, {x + dx * static_cast<float>(i), 800});
      RunFrame(world);
    }
    if (release) events.PointerUp(0, {x + dx * static_cast<float>(frames), 800});
  }
  void RunSeconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) RunFrame(world);
  }

  Runtime runtime{test_support::CodeRuntimeOptions()};
  World& world = runtime.world();
  Canvas* screen = nullptr;
  ScrollView* scroll = nullptr;
  DragWatcher* watcher = nullptr;
};

TEST_F(Scroll, DraggingLeftMovesTowardsLaterPagesWithNegativeVelocity) {
  ASSERT_TRUE(registered);
  // The first move starts the drag where the finger then is, so 9 of the 10 moves scroll.
  Drag(900, -30, 10);
  EXPECT_NEAR(scroll->normalizedPosition().x, 270.0f / 2160.0f, 1e-4f);
  EXPECT_LT(watcher->velocityAtEnd, -1000.0f);
  EXPECT_EQ(watcher->heard, (std::vector<std::string>{"begin", "end"}));

  // Inertia carries it on, slower and slower, until it rests.
  RunFrame(world);
  const float afterOneFrame = scroll->normalizedPosition().x;
  EXPECT_GT(afterOneFrame, 270.0f / 2160.0f);
  RunSeconds(4);
  EXPECT_EQ(scroll->velocity.x, 0.0f);
  const float rest = scroll->normalizedPosition().x;
  EXPECT_GT(rest, afterOneFrame);
  EXPECT_LT(rest, 1.0f);
  RunSeconds(1);
  EXPECT_EQ(scroll->normalizedPosition().x, rest);
}

TEST_F(Scroll, DraggingRightGivesPositiveVelocityTowardsEarlierPages) {
  scroll->SetHorizontalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(scroll->content()->anchoredPosition.x, -1080.0f);
  Drag(200, 30, 10);
  EXPECT_GT(watcher->velocityAtEnd, 1000.0f);
  EXPECT_NEAR(scroll->normalizedPosition().x, 0.5f - 270.0f / 2160.0f, 1e-4f);
  RunSeconds(0.2f);
  EXPECT_LT(scroll->normalizedPosition().x, 0.5f - 270.0f / 2160.0f);
}

TEST_F(Scroll, SettingThePositionStopsTheInertia) {
  Drag(900, -30, 10);
  scroll->SetHorizontalNormalizedPosition(0.5f);
  EXPECT_EQ(scroll->velocity.x, 0.0f);
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, 0.5f);
}

TEST_F(Scroll, PastTheFirstPageItStretchesLessThanTheFingerAndSpringsBack) {
  Drag(100, 40, 10, /*release=*/false);
  const float stretched = scroll->content()->anchoredPosition.x;
  EXPECT_GT(stretched, 0.0f);
  EXPECT_LT(stretched, 360.0f);  // the finger went 360 past the start
  EXPECT_LT(scroll->normalizedPosition().x, 0.0f);
  world.Service<EventSystem>().PointerUp(0, {500, 800});
  RunSeconds(1);
  EXPECT_NEAR(scroll->normalizedPosition().x, 0.0f, 1e-3f);
  EXPECT_EQ(scroll->velocity.x, 0.0f);
}

TEST_F(Scroll, OnAHiddenScreenItHoldsStillAndGoesOnWhenShownAgain) {
  Drag(900, -30, 10);
  RunFrame(world);
  const float gliding = scroll->normalizedPosition().x;
  screen->SetEnabled(false);
  RunSeconds(1);
  EXPECT_EQ(scroll->normalizedPosition().x, gliding);

  scroll->SetHorizontalNormalizedPosition(-0.2f);  // past the first page, as a layout change could leave it
  const float stretched = scroll->normalizedPosition().x;
  RunSeconds(1);
  EXPECT_EQ(scroll->normalizedPosition().x, stretched);

  screen->SetEnabled(true);
  RunSeconds(1);
  EXPECT_NEAR(scroll->normalizedPosition().x, 0.0f, 1e-3f);
}

TEST_F(Scroll, OnAScreenPoppingInFromNothingThePositionIsSetAndReadAsAtFullSize) {
  scroll->SetHorizontalNormalizedPosition(1.0f);
  for (const float scale : {0.0f, 0.25f}) {
    screen->gameObject().transform().localScale = {scale, scale, 1};
    scroll->SetHorizontalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, 0.5f) << "at scale " << scale;
    screen->gameObject().transform().localScale = {1, 1, 1};
    EXPECT_FLOAT_EQ(scroll->content()->anchoredPosition.x, -1080.0f) << "at scale " << scale;
    scroll->SetHorizontalNormalizedPosition(1.0f);
  }
}

TEST_F(Scroll, ClampedContentStopsAtTheLastPage) {
  scroll->elastic = false;
  scroll->SetHorizontalNormalizedPosition(1.0f);
  Drag(900, -40, 10);
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, 1.0f);
  RunSeconds(1);
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, 1.0f);
}

}  // namespace
