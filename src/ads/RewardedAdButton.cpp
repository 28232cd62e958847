#include "ads/RewardedAdButton.h"

using platform::ads::AdError;
using platform::ads::AdReward;
using platform::ads::RewardedAd;

MOODCUT_COMPONENT(RewardedAdButton);

const AdsRewarded::ShowHandlers<RewardedAdButton> RewardedAdButton::kHandlers{
    &RewardedAdButton::HandleOnRewarded, &RewardedAdButton::HandleOnRewardedAdDismissed,
    &RewardedAdButton::HandleOnRewardedAdFailedToShow};

void RewardedAdButton::Describe(platform::TypeBuilder<RewardedAdButton>& t) {
  t.Field("_onReward", &RewardedAdButton::_onReward);
  t.Method("ShowRewarded", &RewardedAdButton::ShowRewarded);
}

void RewardedAdButton::ShowRewarded() {
  if (!AdsRewarded::isLoaded) return;
  const std::shared_ptr<RewardedAd> ad = AdsRewarded::REWARDED();
  if (!ad) return;
  AdsRewarded::AttachShowHandlers(*ad, _adHandlers, this, kHandlers);
  AdsRewarded::ShowRewarded();
}

void RewardedAdButton::Unsubscribe() { AdsRewarded::DetachShowHandlers(_adHandlers, this, kHandlers); }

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
