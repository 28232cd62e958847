#include "ads/RewardedAdButton.h"

#include "ads/AdsRewarded.h"

using platform::ads::AdError;
using platform::ads::AdReward;
using platform::ads::RewardedAd;

MOODCUT_COMPONENT(RewardedAdButton);

void RewardedAdButton::Describe(platform::TypeBuilder<RewardedAdButton>& t) {
  t.Field("_onReward", &RewardedAdButton::_onReward);
  t.Method("ShowRewarded", &RewardedAdButton::ShowRewarded);
}

void RewardedAdButton::ShowRewarded() {
  if (!AdsRewarded::isLoaded) return;
  const std::shared_ptr<RewardedAd> ad = AdsRewarded::REWARDED();
  if (!ad) return;
  ad->onUserEarnedReward.Attach(_adHandlers, this, &RewardedAdButton::HandleOnRewarded);
  ad->onAdDismissed.Attach(_adHandlers, this, &RewardedAdButton::HandleOnRewardedAdDismissed);
  ad->onAdFailedToShow.Attach(_adHandlers, this, &RewardedAdButton::HandleOnRewardedAdFailedToShow);
  AdsRewarded::ShowRewarded();
}

void RewardedAdButton::Unsubscribe() {
  // The service has normally replaced the object already, so this finds nothing to detach;
  // the handlers stay with the discarded object, which never shows again.
  if (!AdsRewarded::isLoaded) return;
  const std::shared_ptr<RewardedAd> ad = AdsRewarded::REWARDED();
  if (!ad) return;
  ad->onUserEarnedReward.Detach(_adHandlers, this, &RewardedAdButton::HandleOnRewarded);
  ad->onAdDismissed.Detach(_adHandlers, this, &RewardedAdButton::HandleOnRewardedAdDismissed);
  ad->onAdFailedToShow.Detach(_adHandlers, this, &RewardedAdButton::HandleOnRewardedAdFailedToShow);
}

// The three handlers run on the SDK's thread.
void RewardedAdButton::HandleOnRewarded(RewardedAd&, const AdReward&) {
  _isRewarded->store(true);
  Unsubscribe();
}

void RewardedAdButton::HandleOnRewardedAdDismissed(RewardedAd&) { Unsubscribe(); }

void RewardedAdButton::HandleOnRewardedAdFailedToShow(RewardedAd&, const AdError&) { Unsubscribe(); }

void RewardedAdButton::OnApplicationFocus(bool focused) {
  _focused = focused;
  if (focused) ApplyReward();
}

void RewardedAdButton::OnEnable() {
  // Hidden while the focus came back (its object inactive, so it missed the change), a due
  // reward is applied when the button shows again rather than lost. Nothing enables objects
  // while a video is up: the game is paused behind it.
  _focused = true;
  ApplyReward();
}

void RewardedAdButton::Update() {
  // A reward reported after the focus already came back is applied now, not at some later
  // focus change that may never come.
  if (_focused) ApplyReward();
}

void RewardedAdButton::ApplyReward() {
  if (!_isRewarded->exchange(false)) return;
  platform::Invoke(_onReward);
}

void RewardedAdButton::OnDestroy() { _adHandlers.Revoke(); }
