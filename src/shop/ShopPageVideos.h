#pragma once
#include "platform/core/EventChannel.h"
#include "shop/Currency.h"
#include "shop/ShopElementVideos.h"
#include "shop/TilePage.h"

// The page of video weapons and its counter.
class ShopPageVideos : public TilePage<ShopElementVideos, ShopPageVideos> {
 public:
  static void Describe(platform::TypeBuilder<ShopPageVideos>& t);

  static inline platform::EventChannel<Currency> onUnlockAll{"ShopPageVideos.onUnlockAll"};
};
