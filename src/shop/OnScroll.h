#pragma once
#include "platform/core/Component.h"
#include "platform/core/EventChannel.h"

// The paged scroller of the shop.
// For now this declares the channels it raises, so that their listeners can be built.
class OnScroll : public platform::Component {
 public:
  static inline platform::EventChannel<> onBeginDrag{"OnScroll.onBeginDrag"};
};
