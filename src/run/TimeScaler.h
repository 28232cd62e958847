#pragma once
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "run/Emotion.h"

// Speeds the whole game up a little with every kill while it is enabled; enabling or disabling
// it puts the game back to normal speed.
class TimeScaler : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<TimeScaler>& t);

  static constexpr float STEP = 0.001f;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void IncreaseTimeScale(Emotion emotion);
  void ResetTimeScale();
};
