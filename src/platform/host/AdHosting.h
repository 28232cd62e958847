#pragma once
#include <memory>
#include <string>

namespace platform {

class ContentLibrary;
class Renderer;
class World;
namespace ads {
class AdSdk;
class AdVideoScreen;
}  // namespace ads

// The local rewarded-video SDK as the host runs it: made from the content's settings and the
// --ads override, paced in lockstep headless (same input, same trace) and freely in the window,
// its videos shown as a modal screen over the game, its clock the host's. While it exists it is
// the current ad provider. Destroying it joins the SDK's thread.
class AdHosting {
 public:
  AdHosting(World& world, ContentLibrary& content, const std::string& adsOverride, bool headless);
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
