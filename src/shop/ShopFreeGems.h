#pragma once
#include "shop/Currency.h"
#include "platform/core/Component.h"
#include "platform/core/EventChannel.h"

// The tile that offers free gems for a video.
// For now this declares the channels it raises, so that their listeners can be built.
class ShopFreeGems : public platform::Component {
 public:
  static inline platform::EventChannel<int, Currency> setPrice{"ShopFreeGems.setPrice"};
};
