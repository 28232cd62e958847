/*
 * Sets the unlocked look, then raises onUnlock; the purchase button skips tiles already unlocked
 * before it calls UnlockItem.
 */
#include "shop/ShopElementVideos.h"

#include "platform/ui/PointerHandlers.h"

MOODCUT_COMPONENT(ShopElementVideos);
MOODCUT_POINTER_HANDLER(ShopElementVideos, Click);

void ShopElementVideos::Describe(platform::TypeBuilder<ShopElementVideos>& t) {
  DescribeTile(t);
  t.Method("UnlockItem", &ShopElementVideos::UnlockItem);
}

void ShopElementVideos::UnlockItem() {
  SetUnlockedLook();
  onUnlock.Raise(currency);
}
