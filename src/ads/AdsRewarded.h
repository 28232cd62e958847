#pragma once
#include "platform/core/Component.h"
#include "platform/core/EventChannel.h"

// The rewarded-video service.
// For now this declares the channels it raises, so that their listeners can be built.
class AdsRewarded : public platform::Component {
 public:
  static inline platform::EventChannel<bool> onAdVisible{"AdsRewarded.onAdVisible"};
  static inline platform::EventChannel<> onRewardedShowFailed{"AdsRewarded.onRewardedShowFailed"};
};
