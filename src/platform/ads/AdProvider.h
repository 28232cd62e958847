#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/ads/AdTypes.h"

namespace platform::ads {

class RewardedAd;

// What stands behind the ad objects: the local SDK (AdSdk) in the game, a scripted stand-in in
// tests. The calls come from RewardedAd; the provider answers through RewardedAd's Report*
// calls, later and never from inside the call.
class AdProvider {
 public:
  // Frame and time of the host clock to stamp the trace lines of calls and reports with.
  struct Stamp {
    int64_t frame = 0;
    double time = 0;
  };

  virtual ~AdProvider() = default;

  virtual void Load(const std::shared_ptr<RewardedAd>& ad, const AdRequest& request) = 0;
  virtual void Show(const std::shared_ptr<RewardedAd>& ad) = 0;
  virtual void Destroy(const std::shared_ptr<RewardedAd>& ad) = 0;
  virtual Stamp Now() const = 0;
  // Runs `task` on the frame loop: at once when called there, else at the frame loop's next
  // hand-over point, after every task handed over before it.
  virtual void RunOnFrameLoop(std::function<void()> task) = 0;
  virtual bool OnFrameLoop() const = 0;

  // Numbers the ad objects made on this provider: 1, 2, ...
  int NextNumber() { return ++_made; }

  // The provider the game's ad objects are made with; null when the game runs without one.
  static AdProvider* Current() { return _current; }
  static void SetCurrent(AdProvider* provider) { _current = provider; }

 private:
  static inline AdProvider* _current = nullptr;
  std::atomic<int> _made{0};
};

}  // namespace platform::ads
