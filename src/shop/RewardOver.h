#pragma once
#include <string>

#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "platform/core/EventChannel.h"

namespace platform {
class Text;
}
class Score;

// The end-of-run reward on the Over screen: every run end draws a multiplier (x2 four runs in
// five, x4 one in five) and writes it on the reward button; a watched video multiplies the
// run's haul into the totals (GiveReward, the button's reward action in content).
class RewardOver : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<RewardOver>& t);

  static inline platform::EventChannel<> onRewardOver{"RewardOver.onRewardOver"};
  // The label's format: the video icon and the multiplier in place of {0}.
  static inline const std::string REWARDED_TEXT = "<sprite=2> x{0}";

  void GiveReward();

  void Awake() override;
  void OnEnable() override;

 private:
  friend struct RewardOverTestAccess;

  void ShowButton() { SetMultiplier(); }
  void SetMultiplier();
  // What a draw in 0..1 does to the offer.
  void ApplyDraw(float draw);
  // The label for the multiplier on offer (also when created: content's text has no icon).
  void WriteLabel();
  // The multiplier a draw in 0..1 gives.
  static int MultiplierOf(float draw) { return draw < 0.8f ? 2 : 4; }

  platform::Text* _buttonText = nullptr;
  Score* _score = nullptr;
  int _multiplier = 2;
  // Content may word the label its own way; empty: REWARDED_TEXT.
  std::string _rewardedText;
  float _drop = 0.0f;
  int _dropValue = 0;
};
