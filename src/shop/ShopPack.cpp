/*
 * Awake collects the tiles and fills them from the pack's list, then Start unlocks them all. A
 * click on the pack itself only sets the border.
 */
#include "shop/ShopPack.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandlers.h"
#include "shop/FillTiles.h"
#include "shop/ShopElement.h"
#include "shop/ShopPagePack.h"
#include "ui/UIExtensions.h"

MOODCUT_COMPONENT(ShopPack);
MOODCUT_POINTER_HANDLER(ShopPack, Click);

void ShopPack::Describe(platform::TypeBuilder<ShopPack>& t) {
  DescribeBorder(t);
  t.Field("currency", &ShopPack::currency)
      .Field("_shopData", &ShopPack::_shopData)
      .Field("_bgImage", &ShopPack::_bgImage)
      .Field("_bgUnlockedColor", &ShopPack::_bgUnlockedColor)
      .Field("unlocked", &ShopPack::unlocked);
  t.Method("CheckLock", &ShopPack::CheckLock).Method("UnlockItem", &ShopPack::UnlockItem);
}

void ShopPack::Awake() {
  // Read before the base Awake runs, so the test sees the border image as content left it. A pack
  // that uses a border but has no image of its own takes the page's colour.
  const bool sharesBorder = _useBorder && !_borderImage;
  BorderedTile::Awake();
  if (sharesBorder)
    if (const ShopPagePack* page = gameObject().GetComponentInParent<ShopPagePack>()) _borderColor = page->color;
  // Has to come before CheckLock, which walks the tiles gathered here.
  SetElements();
  CheckLock();
}

void ShopPack::Start() { UnlockItem(); }

void ShopPack::SetElements() {
  shopElements = gameObject().GetComponentsInChildren<ShopElement>();
  FillTiles(shopElements, _shopData, "pack " + gameObject().name);
}

void ShopPack::CheckLock() {
  if (_bgImage) {
    _bgImage->raycastTarget = false;
    UIExtensions::SetImageColor(*_bgImage, _bgUnlockedColor);
  }
  for (ShopElement* tile : shopElements)
    if (auto* image = tile->gameObject().GetComponent<platform::Image>()) image->raycastTarget = true;
}

void ShopPack::UnlockItem() {
  unlocked = true;
  if (_bgImage) UIExtensions::SetImageColor(*_bgImage, _bgUnlockedColor);
  if (_borderCanvGr) UIExtensions::HideCanvasGroup(*_borderCanvGr);
  CheckLock();
  for (ShopElement* tile : shopElements) {
    tile->unlocked = true;
    // Once the stored key is 1, the tile only renews its look and neither saves nor announces
    // again.
    tile->UnlockItem();
  }
  // Raised last, because ShopPagePack recounts on it and reads `unlocked`.
  onUnlock.Raise();
}

void ShopPack::SelectElement() { SetBotder(_borderColor); }

void ShopPack::OnPointerClick(const platform::PointerEvent&) { SelectElement(); }
