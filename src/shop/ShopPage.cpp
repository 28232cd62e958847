#include "shop/ShopPage.h"

#include "shop/UnlockerKills.h"

MOODCUT_COMPONENT(ShopPage);

void ShopPage::Describe(platform::TypeBuilder<ShopPage>& t) { DescribePage(t); }

// Kill milestones must be stored whichever page shows, so the kills page hears them for life.
void ShopPage::JoinMore() {
  if (_currency != Currency::kills) return;
  JoinOnce(UnlockerKills::onUnlock, &ShopPage::UnlockItem);
  JoinOnce(UnlockerKills::onSelect, &ShopPage::HighlightItem);
}

void ShopPage::UnlockItem(int itemId) {
  if (ShopElement* tile = TileAt(itemId)) tile->UnlockItem();
}

void ShopPage::HighlightItem(int itemId) {
  if (ShopElement* tile = TileAt(itemId)) tile->HighlightItem();
}
