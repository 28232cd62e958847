#pragma once
// A scripted stand-in for the ad SDK: it records what the service asks of it and lets the test
// make any report, in any order, on any object. Reports made "off the frame loop" queue their
// hand-overs until Deliver(), as the real SDK's do until the next frame.
#include <functional>
#include <memory>
#include <vector>

#include "platform/ads/AdProvider.h"
#include "platform/ads/RewardedAd.h"
#include "platform/host/Runtime.h"

namespace ads_test {

class ScriptedAds final : public platform::ads::AdProvider {
 public:
  std::vector<std::shared_ptr<platform::ads::RewardedAd>> loads, shows, destroys;
  bool offFrameLoop = false;  // reports come from the SDK's thread
  std::vector<std::function<void()>> handedOver;

  void Load(const std::shared_ptr<platform::ads::RewardedAd>& ad, const platform::ads::AdRequest&) override {
    loads.push_back(ad);
  }
  void Show(const std::shared_ptr<platform::ads::RewardedAd>& ad) override { shows.push_back(ad); }
  void Destroy(const std::shared_ptr<platform::ads::RewardedAd>& ad) override { destroys.push_back(ad); }
  Stamp Now() const override { return {}; }
  void RunOnFrameLoop(std::function<void()> task) override {
    if (offFrameLoop)
      handedOver.push_back(std::move(task));
    else
      task();
  }
  bool OnFrameLoop() const override { return !offFrameLoop; }

  // The frame loop's hand-over point.
  void Deliver() {
    auto tasks = std::move(handedOver);
    handedOver.clear();
    for (auto& t : tasks) t();
  }
  platform::ads::RewardedAd& Last() { return *loads.back(); }
};

// Runtime options whose game makes its ads with a ScriptedAds, which the runtime owns.
inline platform::RuntimeOptions WithScriptedAds(platform::RuntimeOptions options = {}) {
  options.adProvider = std::make_shared<ScriptedAds>();
  return options;
}
inline ScriptedAds& ScriptedAdsOf(platform::Runtime& runtime) {
  return static_cast<ScriptedAds&>(*runtime.options().adProvider);
}

}  // namespace ads_test
