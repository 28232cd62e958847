#pragma once
#include "platform/content/TypeTable.h"
#include "platform/core/EventChannel.h"
#include "platform/core/Math.h"
#include "shop/BorderedTile.h"
#include "shop/Currency.h"

namespace platform {
struct PointerEvent;
}

// The free-gems tile: selecting it makes the purchase button offer `productValue` gems for one
// rewarded video, as often as the player likes.
class ShopFreeGems : public BorderedTile {
 public:
  static void Describe(platform::TypeBuilder<ShopFreeGems>& t);

  static inline platform::EventChannel<int, Currency> setPrice{"ShopFreeGems.setPrice"};

  int productValue = 0;

  void SelectElement();
  // Hides the border.
  void UnlockItem();

  void OnPointerClick(const platform::PointerEvent& event) override;

 private:
  Currency _currency = Currency::kills;
  platform::Color _borderColor{0, 0, 0, 0};
};
