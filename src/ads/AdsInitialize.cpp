/*
 * Publishes the content's rewarded id in a static, which must be set before AdsRewarded::Start
 * creates the first ad object from it.
 */
#include "ads/AdsInitialize.h"

#include "platform/core/World.h"

MOODCUT_COMPONENT(AdsInitialize);

void AdsInitialize::Describe(platform::TypeBuilder<AdsInitialize>& t) { t.Field("_rewardedId", &AdsInitialize::_rewardedId); }

void AdsInitialize::Awake() {
  platform::World::Current().KeepAcrossLoads(&gameObject());
  REWARDED_ID = _rewardedId;
}
