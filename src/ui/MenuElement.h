#pragma once
#include "run/CanvasState.h"
#include "platform/core/Component.h"
#include "platform/core/EventChannel.h"

// A menu button that asks for a switch to its screen.
// For now this declares the channels it raises, so that their listeners can be built.
class MenuElement : public platform::Component {
 public:
  static inline platform::EventChannel<CanvasState> onSelectMenu{"MenuElement.onSelectMenu"};
};
