#pragma once
#include "platform/core/Component.h"
#include "platform/core/EventChannel.h"

// The end-of-run reward.
// For now this declares the channels it raises, so that their listeners can be built.
class RewardOver : public platform::Component {
 public:
  static inline platform::EventChannel<> onRewardOver{"RewardOver.onRewardOver"};
};
