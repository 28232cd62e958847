#pragma once
#include <memory>
#include <string>

#include "platform/ads/AdSdk.h"

namespace platform {

class ContentLibrary;
class Renderer;
class World;
namespace ads {
class AdVideoScreen;
}  // namespace ads

// The local rewarded-video SDK as the host runs it: made from the content's settings and the
// --ads override, paced as the host says (lockstep headless: same input, same trace; freely in
// the window; inline where there are no threads), its videos shown as a modal screen over the game, its clock the host's. While it exists it is
// the current ad provider. Destroying it joins the SDK's thread.
class AdHosting {
 public:
  AdHosting(World& world, ContentLibrary& content, const std::string& adsOverride, ads::AdSdk::Pacing pacing);
  ~AdHosting();
  AdHosting(const AdHosting&) = delete;
  AdHosting& operator=(const AdHosting&) = delete;

  // Once a frame, after the clock moved: the SDK catches up and hands over its work.
  void Sync();
  ads::AdSdk& Sdk() { return *_sdk; }

 private:
  std::unique_ptr<ads::AdSdk> _sdk;
  std::shared_ptr<ads::AdVideoScreen> _screen;
};

}  // namespace platform
