/*
 * Connects the ad SDK and its video screen to each other, makes the SDK the current provider, and
 * undoes this in the order their pointers require.
 */
#include "platform/host/AdHosting.h"

#include "platform/ads/AdVideoScreen.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/overlay/OverlayStack.h"

namespace platform {

AdHosting::AdHosting(World& world, ContentLibrary& content, const std::string& adsOverride,
                     ads::AdSdk::Pacing pacing) {
  ads::AdBehaviour behaviour = ads::AdBehaviour::FromContent();
  if (!adsOverride.empty()) behaviour.Override(adsOverride);  // checked on the command line
  std::vector<const Sprite*> trailer;
  for (const std::string& name : behaviour.trailerSprites) trailer.push_back(content.FindSprite(name));
  _sdk = std::make_unique<ads::AdSdk>(std::move(behaviour), pacing);
  _screen = std::make_shared<ads::AdVideoScreen>(world.Service<OverlayStack>(), *_sdk, std::move(trailer));
  _sdk->SetScreen(_screen.get());
  ads::AdProvider::SetCurrent(_sdk.get());
}

AdHosting::~AdHosting() {
  // Another provider may have become current since; that one is left in place.
  if (ads::AdProvider::Current() == _sdk.get()) ads::AdProvider::SetCurrent(nullptr);
  // Members are destroyed in reverse order, so without this reset _screen would be released while
  // the SDK still held its raw pointer.
  _sdk.reset();  // joins the worker before the screen goes
}

void AdHosting::Sync() { _sdk->Sync(Time::frameCount, Time::unscaledTime); }

}  // namespace platform
