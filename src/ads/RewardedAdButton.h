#pragma once
#include <atomic>

#include "ads/AdsRewarded.h"
#include "platform/core/ResetOnCopy.h"
#include "platform/ads/AdHandlerOwner.h"
#include "platform/ads/RewardedAd.h"
#include "platform/content/ActionList.h"
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"

// A button action that shows a rewarded video and, when the video reported its reward, runs
// `_onReward` once the player is back in the game (the focus regained). The SDK's reports only
// mark the reward due; it is applied on the frame loop.
class RewardedAdButton : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<RewardedAdButton>& t);

  // Bound to the button's click: starts a video if one is loaded, else does nothing.
  void ShowRewarded();

  void OnEnable() override;
  void OnApplicationFocus(bool focused) override;
  void Update() override;
  void OnDestroy() override;

 private:
  friend struct RewardedAdButtonTestAccess;

  void Unsubscribe();
  void ApplyReward();
  void HandleOnRewarded(platform::ads::RewardedAd& sender, const platform::ads::AdReward& reward);
  void HandleOnRewardedAdDismissed(platform::ads::RewardedAd& sender);
  void HandleOnRewardedAdFailedToShow(platform::ads::RewardedAd& sender, const platform::ads::AdError& error);
  static const AdsRewarded::ShowHandlers<RewardedAdButton> kHandlers;

  platform::ActionList _onReward;
  platform::ResetOnCopy<std::atomic<bool>> _isRewarded;  // a spawned copy starts without it
  bool _focused = true;  // frame loop
  // Last: goes first, so no handler of this button runs on the SDK's thread once it is going.
  platform::ads::AdHandlerOwner _adHandlers;
};
