/*
 * Routes the shop's unlock and purchase channels to achievements, picking one by currency. The
 * instances share one static slot, and Awake has to claim it before joining anything. Single
 * unlocks and completed pages take separate handlers, so one currency can lead to two different
 * achievements.
 */
#include "services/AchievementsUnlocker.h"

#include "services/Achievements.h"
#include "shop/ShopPage.h"
#include "shop/ShopPagePack.h"
#include "shop/ShopPageVideos.h"
#include "shop/ShopPurchaseButton.h"
#include "shop/UnlockerKills.h"

MOODCUT_COMPONENT(AchievementsUnlocker);

void AchievementsUnlocker::Awake() {
  // An instance whose claim is refused joins no channel and so reports nothing.
  if (!_slot.Claim(this)) return;
  JoinOnce(UnlockerKills::onUnlock, &AchievementsUnlocker::UnlockKills);
  JoinOnce(ShopPurchaseButton::onPurchase, &AchievementsUnlocker::Unlock);
  JoinOnce(ShopPage::onUnlockAll, &AchievementsUnlocker::UnlockAll);
  JoinOnce(ShopPageVideos::onUnlockAll, &AchievementsUnlocker::UnlockAll);
  JoinOnce(ShopPagePack::onUnlockAll, &AchievementsUnlocker::UnlockAll);
}

void AchievementsUnlocker::UnlockKills(int) { Achievements::UNLOCK_KILLS(); }

// Packs have no case here: buying one unlocks nothing by itself, and only UnlockAll handles that
// currency.
void AchievementsUnlocker::Unlock(Currency currency) {
  switch (currency) {
    case Currency::gems:
      return Achievements::UNLOCK_GEMS();
    case Currency::videos:
      return Achievements::UNLOCK_VIDEOS();
    case Currency::kills:
      return Achievements::UNLOCK_KILLS();
    default:
      return;
  }
}

// All three shop pages share this handler; the currency they raise tells them apart.
void AchievementsUnlocker::UnlockAll(Currency currency) {
  switch (currency) {
    case Currency::kills:
      return Achievements::UNLOCK_ALL_KILLS();
    case Currency::gems:
      return Achievements::UNLOCK_ALL_GEMS();
    case Currency::videos:
      return Achievements::UNLOCK_ALL_VIDEOS();
    case Currency::packs:
      return Achievements::UNLOCK_ALL_PACKS();
    default:
      return;
  }
}
