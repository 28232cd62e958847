/*
 * Polls the service's loaded flag each frame and combines it with a switch that lasts until the
 * next miss.
 */
#include "ads/RewardedAdButtonVisibility.h"

#include "ads/AdsRewarded.h"
#include "platform/core/SceneObject.h"
#include "run/Emoji.h"

MOODCUT_COMPONENT(RewardedAdButtonVisibility);

void RewardedAdButtonVisibility::Describe(platform::TypeBuilder<RewardedAdButtonVisibility>& t) {
  t.Field("isActive", &RewardedAdButtonVisibility::isActive).Field("_button", &RewardedAdButtonVisibility::_button);
  t.Method("SetVisibility", &RewardedAdButtonVisibility::SetVisibility);
}

void RewardedAdButtonVisibility::OnEnable() {
  JoinWhileEnabled(Emoji::onMiss, &RewardedAdButtonVisibility::ResetVisibility);
}

void RewardedAdButtonVisibility::Update() {
  // isLoaded stays true while a video plays, so the button goes only once the following reload
  // clears it.
  if (_button) _button->SetActive(isActive && AdsRewarded::isLoaded);
}
