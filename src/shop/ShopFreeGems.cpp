#include "shop/ShopFreeGems.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerHandlers.h"
#include "ui/UIExtensions.h"

MOODCUT_COMPONENT(ShopFreeGems);
MOODCUT_POINTER_HANDLER(ShopFreeGems, Click);

void ShopFreeGems::Describe(platform::TypeBuilder<ShopFreeGems>& t) {
  DescribeBorder(t);
  t.Field("currency", &ShopFreeGems::_currency)
      .Field("productValue", &ShopFreeGems::productValue)
      .Field("borderColor", &ShopFreeGems::_borderColor);
  t.Method("SelectElement", &ShopFreeGems::SelectElement).Method("UnlockItem", &ShopFreeGems::UnlockItem);
}

void ShopFreeGems::SelectElement() {
  SetBotder(_borderColor);
  setPrice.Raise(productValue, _currency);
}

void ShopFreeGems::UnlockItem() {
  if (_borderCanvGr) UIExtensions::HideCanvasGroup(*_borderCanvGr);
}

void ShopFreeGems::OnPointerClick(const platform::PointerEvent&) { SelectElement(); }
