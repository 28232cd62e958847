#pragma once
#include "platform/core/Component.h"
#include "platform/core/EventChannel.h"

// A tutorial hint card's button.
// For now this declares the channels it raises, so that their listeners can be built.
class TutorialButtonHint : public platform::Component {
 public:
  static inline platform::EventChannel<> onPress{"TutorialButtonHint.onPress"};
};
