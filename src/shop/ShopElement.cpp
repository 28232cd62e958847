#include "shop/ShopElement.h"

#include "platform/prefs/PrefsStore.h"
#include "platform/ui/PointerHandlers.h"

MOODCUT_COMPONENT(ShopElement);
MOODCUT_POINTER_HANDLER(ShopElement, Click);

void ShopElement::Describe(platform::TypeBuilder<ShopElement>& t) {
  DescribeTile(t);
  t.Method("UnlockItem", &ShopElement::UnlockItem);
}

bool ShopElement::StoreUnlock() {
  SetUnlockedLook();
  // Anything but 1 reads as locked at the next start, so it is overwritten: a weapon paid for
  // must stay unlocked.
  if (platform::PrefsStore::GetInt(itemName) == 1) return false;
  platform::PrefsStore::SetInt(itemName, 1);
  return true;
}

void ShopElement::UnlockItem() {
  if (!StoreUnlock()) return;
  platform::PrefsStore::Save();
  AnnounceUnlock();
}
