/*
 * Awake joins the packs' unlock channel, colours the listed images and collects the packs. The
 * count is rebuilt from zero in Start and on each pack unlock, so repeated events cannot inflate
 * it.
 */
#include "shop/ShopPagePack.h"

#include <fmt/format.h>

#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shop/ShopPack.h"
#include "ui/UIExtensions.h"

MOODCUT_COMPONENT(ShopPagePack);

void ShopPagePack::Describe(platform::TypeBuilder<ShopPagePack>& t) {
  t.Field("_currency", &ShopPagePack::_currency)
      .Field("color", &ShopPagePack::color)
      .Field("_toColor", &ShopPagePack::_toColor)
      .Field("_unlockedText", &ShopPagePack::_unlockedText);
}

void ShopPagePack::Awake() {
  JoinForLife(ShopPack::onUnlock, &ShopPagePack::CalculateUnlocked);
  for (platform::Image* image : _toColor)
    if (image) UIExtensions::SetImageColor(*image, color);
  _shopPacks = gameObject().GetComponentsInChildren<ShopPack>();
}

void ShopPagePack::Start() { CalculateUnlocked(); }

void ShopPagePack::CalculateUnlocked() {
  int count = 0;
  // An unlocked pack adds all its tiles: packs of 4, 3 and 2 give "9/9".
  for (const ShopPack* pack : _shopPacks)
    if (pack->unlocked) count += static_cast<int>(pack->shopElements.size());
  _unlokedCount = count;
  if (_unlockedText) _unlockedText->SetText(fmt::format(fmt::runtime("{0}/{1}"), count, PACK_WEAPONS));
  // Raised again on every recount that finds exactly nine.
  if (count == PACK_WEAPONS) onUnlockAll.Raise(_currency);
}
