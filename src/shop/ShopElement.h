#pragma once
#include "platform/core/SceneObject.h"
#include "shop/Currency.h"
#include "platform/core/Component.h"
#include "platform/core/EventChannel.h"

// The tile of one weapon in the shop.
// For now this declares the channels it raises, so that their listeners can be built.
class ShopElement : public platform::Component {
 public:
  static inline platform::EventChannel<platform::SceneObject*> onSelect{"ShopElement.onSelect"};
  static inline platform::EventChannel<bool, int, Currency, ShopElement*> setPrice{"ShopElement.setPrice"};
  static inline platform::EventChannel<Currency> onUnlock{"ShopElement.onUnlock"};
};
