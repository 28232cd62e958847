/*
 * Translates shop and score channels into event counts, choosing the event by currency or by a
 * flag sent with the amount. Awake claims the shared slot first, and an instance that is refused
 * joins no channel, so it counts nothing.
 */
#include "services/EventsSender.h"

#include "run/Score.h"
#include "run/ScoreChecker.h"
#include "services/Events.h"
#include "shop/ShopElement.h"
#include "shop/ShopPurchaseButton.h"

MOODCUT_COMPONENT(EventsSender);

void EventsSender::Awake() {
  if (!_slot.Claim(this)) return;
  JoinOnce(ShopPurchaseButton::onPurchase, &EventsSender::OnPurchase);
  JoinOnce(ShopElement::onUnlock, &EventsSender::OnUnlock);
  JoinOnce(ShopPurchaseButton::onUpdateGems, &EventsSender::OnUpdateGems);
  JoinOnce(Score::onScoreUpdate, &EventsSender::OnScoreUpdate);
  JoinOnce(ScoreChecker::onScoreReseted, &EventsSender::OnScoreReseted);
}

// Only kill unlocks count here; weapons bought with gems or videos are counted in OnPurchase.
void EventsSender::OnUnlock(Currency currency) {
  if (currency == Currency::kills) Events::EventWeaponsUnlocked(1);
}

void EventsSender::OnPurchase(Currency currency) {
  if (currency == Currency::gems || currency == Currency::videos) {
    Events::EventWeaponsUnlocked(1);
  } else if (currency == Currency::free) {
    Events::EventGemsFreeAd(FREE_AD_GEMS);
  }
}

// Only a change raised with false counts as spending; one raised with true is ignored.
void EventsSender::OnUpdateGems(int value, bool valueState) {
  if (!valueState) Events::EventGemsSpended(value);
}

// The flag picks earned or rewarded events, and amounts below 1 send nothing: 3 gems and 0 kills
// with true add 3 to EventGemsEarned only.
void EventsSender::OnScoreUpdate(int gems, int kills, bool gameState) {
  if (gameState) {
    if (gems >= 1) Events::EventGemsEarned(gems);
    if (kills >= 1) Events::EventKillsEarned(kills);
  } else {
    if (gems >= 1) Events::EventGemsRewarded(gems);
    if (kills >= 1) Events::EventKillsRewarded(kills);
  }
}

void EventsSender::OnScoreReseted() { Events::EventScoreReseted(1); }
