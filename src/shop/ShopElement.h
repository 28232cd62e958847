#pragma once
#include "platform/core/EventChannel.h"
#include "platform/core/SceneObject.h"
#include "run/ShopChannels.h"
#include "shop/Currency.h"
#include "shop/WeaponTile.h"

// The tile of a weapon bought with gems, unlocked at a kill milestone or given by a pack. Its
// unlock is stored under the weapon's name as 1.
class ShopElement : public WeaponTile<ShopElement> {
 public:
  static void Describe(platform::TypeBuilder<ShopElement>& t);

  static inline platform::EventChannel<platform::SceneObject*>& onSelect = ShopChannels::tileSelect;
  static inline platform::EventChannel<bool, int, Currency, ShopElement*> setPrice{"ShopElement.setPrice"};
  static inline platform::EventChannel<Currency> onUnlock{"ShopElement.onUnlock"};

  // Unlocks the weapon, stores it and, the first time, announces it.
  void UnlockItem();

  // The two halves of UnlockItem, for a caller that flushes the store itself so that the unlock
  // is stored together with what paid for it. StoreUnlock unlocks and writes the key without
  // flushing, and says whether the weapon was not stored as unlocked before.
  bool StoreUnlock();
  void AnnounceUnlock() { onUnlock.Raise(currency); }
};
