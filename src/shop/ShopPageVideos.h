#pragma once
#include "shop/Currency.h"
#include "platform/core/Component.h"
#include "platform/core/EventChannel.h"

// The page of video weapons.
// For now this declares the channels it raises, so that their listeners can be built.
class ShopPageVideos : public platform::Component {
 public:
  static inline platform::EventChannel<Currency> onUnlockAll{"ShopPageVideos.onUnlockAll"};
};
