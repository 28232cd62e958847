#pragma once
#include "platform/core/EventChannel.h"
#include "shop/Currency.h"
#include "shop/ShopElement.h"
#include "shop/TilePage.h"

// A page of gem or kill weapon tiles and its counter. The kills page also carries out the kill
// milestones: it unlocks and highlights the tiles the unlock window names.
class ShopPage : public TilePage<ShopElement, ShopPage> {
 public:
  static void Describe(platform::TypeBuilder<ShopPage>& t);

  static inline platform::EventChannel<Currency> onUnlockAll{"ShopPage.onUnlockAll"};

 private:
  friend class TilePage<ShopElement, ShopPage>;

  void JoinMore();
  void UnlockItem(int itemId);
  void HighlightItem(int itemId);
};
