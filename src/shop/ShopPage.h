#pragma once
#include "shop/Currency.h"
#include "platform/core/Component.h"
#include "platform/core/EventChannel.h"

// A page of weapon tiles and its counter.
// For now this declares the channels it raises, so that their listeners can be built.
class ShopPage : public platform::Component {
 public:
  static inline platform::EventChannel<Currency> onUnlockAll{"ShopPage.onUnlockAll"};
};
