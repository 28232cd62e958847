#pragma once
#include <vector>

#include "platform/content/TypeTable.h"
#include "platform/core/EventChannel.h"
#include "platform/core/Math.h"
#include "shop/BorderedTile.h"
#include "shop/Currency.h"

class ShopData;
class ShopElement;
namespace platform {
class Image;
struct PointerEvent;
}  // namespace platform

// A weapon pack: a panel of weapon tiles filled from the pack's own list. Every pack is
// unlocked: when it starts it unlocks (and stores, the first time) each weapon it holds.
class ShopPack : public BorderedTile {
 public:
  static void Describe(platform::TypeBuilder<ShopPack>& t);

  static inline platform::EventChannel<> onUnlock{"ShopPack.onUnlock"};

  Currency currency = Currency::pack_1;
  std::vector<ShopElement*> shopElements;
  bool unlocked = true;

  // Gives the pack its look and lets taps through its background to the tiles.
  void CheckLock();
  // Unlocks the pack and every weapon in it, then announces it.
  void UnlockItem();

  void Awake() override;
  void Start() override;
  void OnPointerClick(const platform::PointerEvent& event) override;

 private:
  void SetElements();
  void SelectElement();

  ShopData* _shopData = nullptr;
  platform::Color _borderColor{};
  platform::Image* _bgImage = nullptr;
  platform::Color _bgUnlockedColor{0.106f, 0.388f, 0.384f, 1};
};
