#pragma once
#include "platform/core/Component.h"
#include "platform/core/EventChannel.h"

// A tutorial target that freezes in mid-air.
// For now this declares the channels it raises, so that their listeners can be built.
class TutorialEmoji : public platform::Component {
 public:
  static inline platform::EventChannel<> onPause{"TutorialEmoji.onPause"};
};
