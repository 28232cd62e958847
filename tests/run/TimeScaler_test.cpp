/*
 * Checks that kills raise the global time scale in small steps while the component is enabled, and
 * that it is set to 1 on enabling and on disabling.
 */
#include "run/TimeScaler.h"

#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "run/Emoji.h"
#include "run/RunFeedbackTestSupport.h"

namespace {

using platform::Time;

// The game runs at a speed left over from somewhere.
class TimeScalerTest : public run_feedback_test::FeedbackTest {
 protected:
  // Options is static because it runs before the base class, and so this object, is constructed.
  TimeScalerTest() : FeedbackTest(Options()) {}
  static platform::RuntimeOptions Options() {
    platform::RuntimeOptions options;
    options.timeScale = 1.3f;
    return options;
  }
};

TEST_F(TimeScalerTest, EveryKillSpeedsUpAndDisablingRestoresNormalSpeed) {
  ASSERT_EQ(Time::timeScale, 1.3f);  // enabling starts at normal speed
  auto* scaler = world.CreateObject("TimeScaler")->AddComponent<TimeScaler>();
  EXPECT_EQ(Time::timeScale, 1.0f);

  for (int i = 0; i < 5; ++i) {
    Emoji::onKill.Raise(Emotion::Enemy);
    Emoji::onKill.Raise(Emotion::Gem);
  }
  // Ten kills at 0.001 each give 1.01. Compounding would give about 1.01005, outside the
  // tolerance.
  EXPECT_NEAR(Time::timeScale, 1.01f, 1e-5f);

  scaler->SetEnabled(false);
  EXPECT_EQ(Time::timeScale, 1.0f);
  Emoji::onKill.Raise(Emotion::Enemy);
  EXPECT_EQ(Time::timeScale, 1.0f);
}

}  // namespace
