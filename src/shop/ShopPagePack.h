#pragma once
#include "shop/Currency.h"
#include "platform/core/Component.h"
#include "platform/core/EventChannel.h"

// The page of weapon packs.
// For now this declares the channels it raises, so that their listeners can be built.
class ShopPagePack : public platform::Component {
 public:
  static inline platform::EventChannel<Currency> onUnlockAll{"ShopPagePack.onUnlockAll"};
};
