#pragma once
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"

namespace platform {
class SceneObject;
}

namespace Quorvel::Ads {

// The overlay up from the moment a video is asked to show until it reports dismissed or
// rewarded, or fails to show. Kept across scene loads.
class AdLoadingCanvas : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<AdLoadingCanvas>& t);

  void Awake() override;
  void OnEnable() override;

 private:
  void StateRewarded(bool state);
  // A video that failed to show reports no end: the overlay must not stay up waiting for one.
  void ShowFailed();

  platform::SceneObject* _root = nullptr;
};

}  // namespace Quorvel::Ads
