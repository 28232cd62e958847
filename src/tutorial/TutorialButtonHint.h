#pragma once
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "platform/core/EventChannel.h"

// The button of a tutorial hint card: pressing it hides the card and resumes the frozen target.
class TutorialButtonHint : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<TutorialButtonHint>& t);

  static inline platform::EventChannel<> onPress{"TutorialButtonHint.onPress"};

  void OnPointerDown(const platform::PointerEvent& event) override;
};
