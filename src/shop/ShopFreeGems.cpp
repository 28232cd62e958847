/*
 * A click selects the tile, which passes its colour to the border and sends amount and currency
 * over setPrice to ShopPurchaseButton. The button shows the video and adds the gems; no purchase
 * is recorded here.
 */
#include "shop/ShopFreeGems.h"

#include <string>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerHandlers.h"
#include "ui/UIExtensions.h"

MOODCUT_COMPONENT(ShopFreeGems);
MOODCUT_POINTER_HANDLER(ShopFreeGems, Click);

namespace {
// A negative grant would take gems for watching a video.
void RequireNoNegativeValue(const int& value, platform::LoadContext& context) {
  if (value < 0) context.Fail("gems granted may not be below 0, got " + std::to_string(value));
}
}  // namespace

void ShopFreeGems::Describe(platform::TypeBuilder<ShopFreeGems>& t) {
  DescribeBorder(t);
  // The purchase button pays out gems only for Currency::free, and the field defaults to kills, so
  // content has to set it.
  t.Field("currency", &ShopFreeGems::_currency)
      .Field("productValue", &ShopFreeGems::productValue, &RequireNoNegativeValue)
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
