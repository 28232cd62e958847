#include "run/TimeScaler.h"

#include "platform/core/Time.h"
#include "run/Emoji.h"

MOODCUT_COMPONENT(TimeScaler);

void TimeScaler::Describe(platform::TypeBuilder<TimeScaler>&) {}

void TimeScaler::OnEnable() {
  ResetTimeScale();
  Emoji::onKill.Join(this, &TimeScaler::IncreaseTimeScale);
}

void TimeScaler::OnDisable() {
  ResetTimeScale();
  Emoji::onKill.Leave(this, &TimeScaler::IncreaseTimeScale);
}

void TimeScaler::OnDestroy() { Emoji::onKill.Leave(this, &TimeScaler::IncreaseTimeScale); }

// Every kill counts, enemies and gems alike; there is no upper bound.
void TimeScaler::IncreaseTimeScale(Emotion) { platform::Time::timeScale += STEP; }

void TimeScaler::ResetTimeScale() {
  if (platform::Time::timeScale != 1.0f) platform::Time::timeScale = 1.0f;
}
