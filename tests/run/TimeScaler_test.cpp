#include "run/TimeScaler.h"

#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "run/Emoji.h"
#include "run/RunFeedbackTestSupport.h"

namespace {

using TimeScalerTest = run_feedback_test::FeedbackTest;
using platform::Time;

TEST_F(TimeScalerTest, EveryKillSpeedsUpAndDisablingRestoresNormalSpeed) {
  Time::timeScale = 1.3f;  // left over from somewhere: enabling starts at normal speed
  auto* scaler = world.CreateObject("TimeScaler")->AddComponent<TimeScaler>();
  EXPECT_EQ(Time::timeScale, 1.0f);

  for (int i = 0; i < 5; ++i) {
    Emoji::onKill.Raise(Emotion::Enemy);
    Emoji::onKill.Raise(Emotion::Gem);
  }
  EXPECT_NEAR(Time::timeScale, 1.01f, 1e-5f);

  scaler->SetEnabled(false);
  EXPECT_EQ(Time::timeScale, 1.0f);
  Emoji::onKill.Raise(Emotion::Enemy);
  EXPECT_EQ(Time::timeScale, 1.0f);
}

}  // namespace
