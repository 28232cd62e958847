#pragma once
#include <string>
#include "platform/core/Component.h"
#include "platform/core/EventChannel.h"

// An on/off switch bound to a preference key.
// For now this declares the channels it raises, so that their listeners can be built.
class Toggle : public platform::Component {
 public:
  static inline platform::EventChannel<std::string> onChangeValue{"Toggle.onChangeValue"};
};
