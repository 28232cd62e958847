#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/ads/AdHandlerOwner.h"
#include "platform/ads/RewardedAd.h"
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "platform/core/EventChannel.h"

// The rewarded-video service: keeps one video loaded, shows it on request and reloads after
// every outcome, each time on a fresh ad object, so handlers attached for one show never fire
// for a later one. It grants nothing itself; a caller that wants to know how its video went:
//
//   if (!AdsRewarded::isLoaded) return;
//   auto ad = AdsRewarded::REWARDED();
//   ad->onUserEarnedReward.Attach(_adHandlers, this, &MyButton::HandleOnRewarded);  // etc.
//   AdsRewarded::ShowRewarded();
//
// Handlers run on the SDK's thread: they may only set atomic flags and detach; apply rewards on
// the frame loop when focus comes back. `_adHandlers` (an AdHandlerOwner member) makes sure no
// handler runs once its component is gone.
//
// The state is the process's; placing an AdsRewarded in a scene starts the service, and each
// first start requests anew.
class AdsRewarded : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<AdsRewarded>& t);

  // True before the video shows, false when it reports dismissed or rewarded. On the frame loop.
  static inline platform::EventChannel<bool> onAdVisible{"AdsRewarded.onAdVisible"};
  // A show asked for with nothing loaded, or a video that failed to show. On the frame loop.
  static inline platform::EventChannel<> onRewardedShowFailed{"AdsRewarded.onRewardedShowFailed"};

  // Whether the current ad object has a video ready; polled every frame by buttons.
  static inline std::atomic<bool> isLoaded{false};

  // The current ad object (null before the first request).
  static std::shared_ptr<platform::ads::RewardedAd> REWARDED();

  // Shows the loaded video; with none loaded, raises onRewardedShowFailed and loads afresh.
  static void ShowRewarded();

  // A caller's handlers for its own video: rewarded, dismissed and failed to show.
  template <class T>
  struct ShowHandlers {
    void (T::*rewarded)(platform::ads::RewardedAd&, const platform::ads::AdReward&);
    void (T::*dismissed)(platform::ads::RewardedAd&);
    void (T::*failedToShow)(platform::ads::RewardedAd&, const platform::ads::AdError&);
  };
  // Attaches them to `ad` (the current object), in that order.
  template <class T>
  static void AttachShowHandlers(platform::ads::RewardedAd& ad, platform::ads::AdHandlerOwner& owner, T* caller,
                                 const ShowHandlers<T>& h) {
    ad.onUserEarnedReward.Attach(owner, caller, h.rewarded);
    ad.onAdDismissed.Attach(owner, caller, h.dismissed);
    ad.onAdFailedToShow.Attach(owner, caller, h.failedToShow);
  }
  // Detaches them from the current object, only while a video is loaded. Once a video has ended
  // the service has replaced its object, so this normally finds nothing: the handlers stay with
  // the discarded object, which never shows again.
  template <class T>
  static void DetachShowHandlers(platform::ads::AdHandlerOwner& owner, T* caller, const ShowHandlers<T>& h) {
    if (!isLoaded) return;
    const std::shared_ptr<platform::ads::RewardedAd> ad = REWARDED();
    if (!ad) return;
    ad->onUserEarnedReward.Detach(owner, caller, h.rewarded);
    ad->onAdDismissed.Detach(owner, caller, h.dismissed);
    ad->onAdFailedToShow.Detach(owner, caller, h.failedToShow);
  }

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  friend struct AdsRewardedTestAccess;

  static void RequestRewarded();
  static void ReloadRewarded();
  // Under the lock.
  static void RequestLocked();
  static void DetachLocked();
  static bool IsCurrent(const platform::ads::RewardedAd& sender);
  // Runs on the frame loop: at once there, else handed over.
  static void OnFrameLoop(std::function<void()> task);
  // A load failed: the next request waits a little longer after each failure in a row.
  static void ScheduleRetry();
  static double RetryDelay(int failuresInRow);

  static void HandleRewardedAdLoaded(platform::ads::RewardedAd& sender);
  static void HandleRewardedAdFailedToLoad(platform::ads::RewardedAd& sender, const platform::ads::AdError& error);
  static void HandleOnRewardedAdDismissed(platform::ads::RewardedAd& sender);
  static void HandleRewarded(platform::ads::RewardedAd& sender, const platform::ads::AdReward& reward);
  static void HandleRewardedAdFailedToShow(platform::ads::RewardedAd& sender, const platform::ads::AdError& error);

  static inline std::recursive_mutex _mutex;  // guards _rewarded; handlers reload from inside reports
  static inline std::shared_ptr<platform::ads::RewardedAd> _rewarded;
  static inline platform::ads::AdHandlerOwner _handlers;
  static inline std::atomic<int> _failuresInRow{0};
  static inline std::optional<double> _retryAt;  // frame loop: unscaled time of the next request
};
