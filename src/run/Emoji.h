#pragma once
#include "run/Emotion.h"
#include "platform/core/Component.h"
#include "platform/core/EventChannel.h"

// One thrown target: a face on a body, thrown from high up at one side; it decides what a contact means.
// For now this declares the channels it raises, so that their listeners can be built.
class Emoji : public platform::Component {
 public:
  static inline platform::EventChannel<Emotion> onKill{"Emoji.onKill"};
  static inline platform::EventChannel<> onMiss{"Emoji.onMiss"};
};
