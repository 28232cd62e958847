#pragma once
#include "shop/Currency.h"
#include "platform/core/Component.h"
#include "platform/core/EventChannel.h"

// The shop's buy button.
// For now this declares the channels it raises, so that their listeners can be built.
class ShopPurchaseButton : public platform::Component {
 public:
  static inline platform::EventChannel<Currency> onPurchase{"ShopPurchaseButton.onPurchase"};
  static inline platform::EventChannel<int, bool> onUpdateGems{"ShopPurchaseButton.onUpdateGems"};
};
