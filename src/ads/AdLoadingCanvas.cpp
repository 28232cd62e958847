/*
 * Switches one scene object on and off from the rewarded-video service's two events.
 */
#include "ads/AdLoadingCanvas.h"

#include "ads/AdsRewarded.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace Quorvel::Ads {

MOODCUT_COMPONENT(AdLoadingCanvas);

void AdLoadingCanvas::Describe(platform::TypeBuilder<AdLoadingCanvas>& t) { t.Field("_root", &AdLoadingCanvas::_root); }

void AdLoadingCanvas::Awake() {
  gameObject().world()->KeepAcrossLoads(&gameObject());
  // A root saved as active in content is hidden here, before any video is asked for.
  if (_root && _root->activeSelf()) _root->SetActive(false);
}

void AdLoadingCanvas::OnEnable() {
  JoinWhileEnabled(AdsRewarded::onAdVisible, &AdLoadingCanvas::StateRewarded);
  JoinWhileEnabled(AdsRewarded::onRewardedShowFailed, &AdLoadingCanvas::ShowFailed);
}

void AdLoadingCanvas::StateRewarded(bool state) {
  if (_root) _root->SetActive(state);
}

// Also reached when nothing was loaded and the overlay never went up.
void AdLoadingCanvas::ShowFailed() { StateRewarded(false); }

}  // namespace Quorvel::Ads
