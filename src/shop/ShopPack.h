#pragma once
#include "platform/core/Component.h"
#include "platform/core/EventChannel.h"

// One weapon pack of the shop.
// For now this declares the channels it raises, so that their listeners can be built.
class ShopPack : public platform::Component {
 public:
  static inline platform::EventChannel<> onUnlock{"ShopPack.onUnlock"};
};
