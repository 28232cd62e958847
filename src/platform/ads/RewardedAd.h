#pragma once
#include <atomic>
#include <memory>
#include <string>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdTypes.h"

namespace platform::ads {

class AdProvider;

// One rewarded-video ad object: made for an ad unit, loaded once, shown once, destroyed.
// Its five report lists take the handlers of whoever wants to hear about this video. Every call
// and report is written to the trace ("ad.load", "ad.loaded", ...), with the object's number.
class RewardedAd : public std::enable_shared_from_this<RewardedAd> {
 public:
  // Returns at once. Made on the current provider; without one, nothing ever loads.
  static std::shared_ptr<RewardedAd> Create(const std::string& unitId);
  static std::shared_ptr<RewardedAd> Create(const std::string& unitId, AdProvider* provider);

  AdEvent<> onAdLoaded;
  AdEvent<const AdError&> onAdFailedToLoad;
  AdEvent<> onAdDismissed;
  AdEvent<const AdReward&> onUserEarnedReward;
  AdEvent<const AdError&> onAdFailedToShow;

  // Starts loading in the background; the outcome is reported later, never from inside.
  void Load(const AdRequest& request);
  // Puts the loaded video on screen, full screen.
  void Show();
  // Releases the object: a load in progress is dropped. A video on screen plays on.
  void Destroy();

  const std::string& UnitId() const { return _unitId; }
  int Number() const { return _number; }  // 1, 2, ... in order of creation on its provider
  bool Destroyed() const { return _destroyed.load(); }

  // The provider's side: each traces the report and calls the handlers of its list.
  void ReportLoaded();
  void ReportFailedToLoad(const AdError& error);
  void ReportDismissed();
  void ReportRewarded(const AdReward& reward);
  void ReportFailedToShow(const AdError& error);

  RewardedAd(std::string unitId, AdProvider* provider, int number);

 private:
  void TraceLine(const char* name, const std::string& detail = {}) const;

  std::string _unitId;
  AdProvider* _provider;
  int _number;
  std::atomic<bool> _destroyed{false};
};

}  // namespace platform::ads
