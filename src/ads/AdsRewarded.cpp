#include "ads/AdsRewarded.h"

#include <algorithm>
#include <cmath>

#include "ads/AdsInitialize.h"
#include "platform/ads/AdProvider.h"
#include "platform/core/Time.h"

using platform::ads::AdError;
using platform::ads::AdProvider;
using platform::ads::AdReward;
using platform::ads::AdRequest;
using platform::ads::RewardedAd;

MOODCUT_COMPONENT(AdsRewarded);

void AdsRewarded::Describe(platform::TypeBuilder<AdsRewarded>&) {}

std::shared_ptr<RewardedAd> AdsRewarded::REWARDED() {
  std::lock_guard lock(_mutex);
  return _rewarded;
}

void AdsRewarded::Start() {
  _retryAt.reset();
  _failuresInRow = 0;
  RequestRewarded();
}

void AdsRewarded::Update() {
  if (_retryAt && platform::Time::unscaledTime >= *_retryAt) {
    _retryAt.reset();
    ReloadRewarded();
  }
}

void AdsRewarded::OnDestroy() {
  // The service's object dies with the last service component: no ad object outlives the SDK
  // that made it.
  std::lock_guard lock(_mutex);
  DetachLocked();
  if (_rewarded) _rewarded->Destroy();
  _rewarded.reset();
  isLoaded = false;
  _retryAt.reset();
}

void AdsRewarded::OnFrameLoop(std::function<void()> task) {
  if (AdProvider* provider = AdProvider::Current())
    provider->RunOnFrameLoop(std::move(task));
  else
    task();
}

bool AdsRewarded::IsCurrent(const RewardedAd& sender) {
  std::lock_guard lock(_mutex);
  return _rewarded.get() == &sender;
}

void AdsRewarded::RequestRewarded() {
  std::lock_guard lock(_mutex);
  RequestLocked();
}

void AdsRewarded::RequestLocked() {
  isLoaded = false;
  // The old object goes with whatever handlers callers left on it.
  if (_rewarded) _rewarded->Destroy();
  _rewarded = RewardedAd::Create(AdsInitialize::REWARDED_ID);
  // The service's handlers go on before the load starts, so a quick report cannot be missed.
  _rewarded->onAdLoaded.Attach(_handlers, &AdsRewarded::HandleRewardedAdLoaded);
  _rewarded->onAdFailedToLoad.Attach(_handlers, &AdsRewarded::HandleRewardedAdFailedToLoad);
  _rewarded->onAdDismissed.Attach(_handlers, &AdsRewarded::HandleOnRewardedAdDismissed);
  _rewarded->onUserEarnedReward.Attach(_handlers, &AdsRewarded::HandleRewarded);
  _rewarded->onAdFailedToShow.Attach(_handlers, &AdsRewarded::HandleRewardedAdFailedToShow);
  _rewarded->Load(AdRequest{});
}

void AdsRewarded::DetachLocked() {
  if (!_rewarded) return;
  _rewarded->onAdLoaded.Detach(_handlers, &AdsRewarded::HandleRewardedAdLoaded);
  _rewarded->onAdFailedToLoad.Detach(_handlers, &AdsRewarded::HandleRewardedAdFailedToLoad);
  _rewarded->onAdDismissed.Detach(_handlers, &AdsRewarded::HandleOnRewardedAdDismissed);
  _rewarded->onUserEarnedReward.Detach(_handlers, &AdsRewarded::HandleRewarded);
  _rewarded->onAdFailedToShow.Detach(_handlers, &AdsRewarded::HandleRewardedAdFailedToShow);
}

void AdsRewarded::ReloadRewarded() {
  std::lock_guard lock(_mutex);
  DetachLocked();
  RequestLocked();
}

void AdsRewarded::ShowRewarded() {
  std::shared_ptr<RewardedAd> ad = REWARDED();
  if (isLoaded && ad) {
    onAdVisible.Raise(true);
    // isLoaded stays true: the reload that follows the video's outcome clears it.
    ad->Show();
    return;
  }
  onRewardedShowFailed.Raise();
  _retryAt.reset();
  ReloadRewarded();
}

double AdsRewarded::RetryDelay(int failuresInRow) {
  // 1, 2, 4, ... seconds, at most half a minute: a network that is down is not hammered.
  return std::min(30.0, std::pow(2.0, std::max(0, failuresInRow - 1)));
}

void AdsRewarded::ScheduleRetry() { _retryAt = platform::Time::unscaledTime + RetryDelay(_failuresInRow); }

// The handlers run on the SDK's thread. A report of an object that is no longer the current one
// (a load abandoned by a show request, say) changes nothing.

void AdsRewarded::HandleRewardedAdLoaded(RewardedAd& sender) {
  if (!IsCurrent(sender)) return;
  _failuresInRow = 0;
  isLoaded = true;
}

void AdsRewarded::HandleRewardedAdFailedToLoad(RewardedAd& sender, const AdError&) {
  if (!IsCurrent(sender)) return;
  isLoaded = false;
  ++_failuresInRow;
  OnFrameLoop([] { ScheduleRetry(); });
}

void AdsRewarded::HandleOnRewardedAdDismissed(RewardedAd& sender) {
  if (!IsCurrent(sender)) return;
  OnFrameLoop([] { onAdVisible.Raise(false); });
  ReloadRewarded();
}

void AdsRewarded::HandleRewarded(RewardedAd& sender, const AdReward&) {
  if (!IsCurrent(sender)) return;
  OnFrameLoop([] { onAdVisible.Raise(false); });
  ReloadRewarded();
}

void AdsRewarded::HandleRewardedAdFailedToShow(RewardedAd& sender, const AdError&) {
  if (!IsCurrent(sender)) return;
  OnFrameLoop([] { onRewardedShowFailed.Raise(); });
  ReloadRewarded();
}
