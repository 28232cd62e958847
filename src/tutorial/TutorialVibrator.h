#pragma once
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "run/Emotion.h"

// A short buzz on every cut in the tutorial, whatever the vibration switch says.
class TutorialVibrator : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<TutorialVibrator>& t);

  static constexpr int CUT_MILLISECONDS = 25;

  void OnEnable() override;

 private:
  void Vibrate(Emotion emotion);
};
