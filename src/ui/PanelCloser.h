#pragma once
#include "platform/core/Component.h"
#include "platform/core/EventChannel.h"

// The close control of a panel: back to the menu.
// For now this declares the channels it raises, so that their listeners can be built.
class PanelCloser : public platform::Component {
 public:
  static inline platform::EventChannel<> onClose{"PanelCloser.onClose"};
};
