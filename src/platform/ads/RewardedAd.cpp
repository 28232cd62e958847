/*
 * Passes an ad's calls to its provider and the provider's reports to the ad's handler lists,
 * tracing loads, shows and reports on the way. Handlers run on whichever thread the provider
 * reports from. Without a provider, loads and shows are only traced and no report follows.
 */
#include "platform/ads/RewardedAd.h"

#include "platform/ads/AdProvider.h"
#include "platform/core/Trace.h"

namespace platform::ads {

RewardedAd::RewardedAd(std::string unitId, AdProvider* provider, int number)
    : _unitId(std::move(unitId)), _provider(provider), _number(number) {}

std::shared_ptr<RewardedAd> RewardedAd::Create(const std::string& unitId) {
  return Create(unitId, AdProvider::Current());
}

std::shared_ptr<RewardedAd> RewardedAd::Create(const std::string& unitId, AdProvider* provider) {
  // Load(), Show() and Destroy() call shared_from_this(), which needs an object owned by a
  // shared_ptr.
  return std::make_shared<RewardedAd>(unitId, provider, provider ? provider->NextNumber() : 0);
}

void RewardedAd::TraceLine(const char* name, const std::string& detail) const {
  if (!Trace::Enabled()) return;
  // AdSdk::Now() locks the SDK's mutex, so reports must be made without holding it or the thread
  // would deadlock.
  const AdProvider::Stamp now = _provider ? _provider->Now() : AdProvider::Stamp{};
  nlohmann::json args = nlohmann::json::array({_number});
  if (!detail.empty()) args.push_back(detail);
  if (_provider)
    Trace::WriteAt(now.frame, now.time, "platform", name, args);
  else
    Trace::Platform(name, args);
}

void RewardedAd::Load(const AdRequest& request) {
  TraceLine("ad.load", _unitId);
  if (_provider) _provider->Load(shared_from_this(), request);
}

void RewardedAd::Show() {
  TraceLine("ad.show");
  if (_provider) _provider->Show(shared_from_this());
}

void RewardedAd::Destroy() {
  // Only the first call gets past the exchange, even with two threads at once.
  if (_destroyed.exchange(true)) return;
  if (_provider) _provider->Destroy(shared_from_this());
}

void RewardedAd::ReportLoaded() {
  TraceLine("ad.loaded");
  onAdLoaded.Report(*this);
}

void RewardedAd::ReportFailedToLoad(const AdError& error) {
  TraceLine("ad.failedToLoad", error.message);
  onAdFailedToLoad.Report(*this, error);
}

void RewardedAd::ReportDismissed() {
  TraceLine("ad.dismissed");
  onAdDismissed.Report(*this);
}

void RewardedAd::ReportRewarded(const AdReward& reward) {
  TraceLine("ad.rewarded");
  onUserEarnedReward.Report(*this, reward);
}

void RewardedAd::ReportFailedToShow(const AdError& error) {
  TraceLine("ad.failedToShow", error.message);
  onAdFailedToShow.Report(*this, error);
}

}  // namespace platform::ads
