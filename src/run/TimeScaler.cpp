#include "run/TimeScaler.h"

#include "platform/core/Time.h"
#include "run/Emoji.h"

MOODCUT_COMPONENT(TimeScaler);

void TimeScaler::Describe(platform::TypeBuilder<TimeScaler>&) {}

void TimeScaler::OnEnable() {
  ResetTimeScale();
  JoinWhileEnabled(Emoji::onKill, &TimeScaler::IncreaseTimeScale);
}

void TimeScaler::OnDisable() { ResetTimeScale(); }

// Every kill counts, enemies and gems alike; there is no upper bound.
void TimeScaler::IncreaseTimeScale(Emotion) { platform::Time::timeScale += STEP; }

void TimeScaler::ResetTimeScale() {
  if (platform::Time::timeScale != 1.0f) platform::Time::timeScale = 1.0f;
}
