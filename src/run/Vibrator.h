#pragma once
#include <cstdint>
#include <string>

#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "run/Emotion.h"

// Short buzzes for cuts and for a lost run, switched off by the vibration switch of the settings.
class Vibrator : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<Vibrator>& t);

  static constexpr int64_t CUT_MILLISECONDS = 25;
  static constexpr int64_t LONG_MILLISECONDS = 50;  // a lost run, or the switch turned on

  void Awake() override;
  void OnEnable() override;

 private:
  void SetVibration();
  void OnToggle(std::string key);
  void OnFx(Emotion emotion);
  void OnMiss();

  std::string _prefsKey = "vibrationOff";
  bool _vibrationOff = false;
};
