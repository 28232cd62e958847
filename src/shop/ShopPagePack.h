#pragma once
#include <vector>

#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "platform/core/EventChannel.h"
#include "platform/core/Math.h"
#include "shop/Currency.h"

class ShopPack;
namespace platform {
class Image;
class Text;
}  // namespace platform

// The page of weapon packs and its counter of the weapons they make available, out of nine.
class ShopPagePack : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<ShopPagePack>& t);

  static inline platform::EventChannel<Currency> onUnlockAll{"ShopPagePack.onUnlockAll"};

  // The weapons of all packs together; the counter is written against it.
  static constexpr int PACK_WEAPONS = 9;

  platform::Color color{0.502f, 0.502f, 0.502f, 1};

  int unlockedCount() const { return _unlokedCount; }

  void Awake() override;
  void Start() override;

 private:
  void CalculateUnlocked();

  Currency _currency = Currency::packs;
  std::vector<platform::Image*> _toColor;
  platform::Text* _unlockedText = nullptr;
  int _unlokedCount = 0;
  std::vector<ShopPack*> _shopPacks;
};
