#pragma once
#include "platform/core/EventChannel.h"
#include "platform/core/SceneObject.h"
#include "run/ShopChannels.h"
#include "shop/Currency.h"
#include "shop/WeaponTile.h"

// The tile of a weapon unlocked by watching rewarded videos. Its key holds the countdown the
// purchase button keeps (1 once unlocked), so unlocking it stores nothing of its own.
class ShopElementVideos : public WeaponTile<ShopElementVideos> {
 public:
  static void Describe(platform::TypeBuilder<ShopElementVideos>& t);

  ShopElementVideos() { currency = Currency::videos; }

  static inline platform::EventChannel<platform::SceneObject*>& onSelect = ShopChannels::videoTileSelect;
  static inline platform::EventChannel<bool, int, Currency, ShopElementVideos*> setPrice{
      "ShopElementVideos.setPrice"};
  static inline platform::EventChannel<Currency> onUnlock{"ShopElementVideos.onUnlock"};

  // Shows the unlocked look and announces it, every time it is called.
  void UnlockItem();
};
