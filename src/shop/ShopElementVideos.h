#pragma once
#include "platform/core/SceneObject.h"
#include "shop/Currency.h"
#include "platform/core/Component.h"
#include "platform/core/EventChannel.h"

// The tile of one weapon unlocked by watching videos.
// For now this declares the channels it raises, so that their listeners can be built.
class ShopElementVideos : public platform::Component {
 public:
  static inline platform::EventChannel<platform::SceneObject*> onSelect{"ShopElementVideos.onSelect"};
  static inline platform::EventChannel<bool, int, Currency, ShopElementVideos*> setPrice{"ShopElementVideos.setPrice"};
  static inline platform::EventChannel<Currency> onUnlock{"ShopElementVideos.onUnlock"};
};
