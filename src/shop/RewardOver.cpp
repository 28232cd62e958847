/*
 * While enabled, the component draws a new multiplier on Emoji::onMiss and rewrites the label only
 * if the value changed. GiveReward then hands the multiplier last drawn to the score; before any
 * draw that is the default 2.
 */
#include "shop/RewardOver.h"

#include <fmt/format.h>

#include "platform/content/ContentError.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"
#include "run/Emoji.h"
#include "run/Score.h"

MOODCUT_COMPONENT(RewardOver);

void RewardOver::Describe(platform::TypeBuilder<RewardOver>& t) {
  t.Field("_buttonText", &RewardOver::_buttonText)
      .Field("_score", &RewardOver::_score)
      .Field("_multiplier", &RewardOver::_multiplier)
      .Field("_rewardedText", &RewardOver::_rewardedText);
  t.Method("GiveReward", &RewardOver::GiveReward);
}

void RewardOver::Awake() {
  // A trial run with a sample 2 makes a malformed label fail on creation, with the object's name,
  // instead of when the label is written.
  if (!_rewardedText.empty()) {
    try {
      (void)fmt::format(fmt::runtime(_rewardedText), 2);
    } catch (const fmt::format_error&) {
      throw platform::ContentError(gameObject().name + ": RewardOver._rewardedText \"" + _rewardedText +
                                   "\" is not a label format with {0} for the multiplier");
    }
  }
  if (!_buttonText) _buttonText = gameObject().GetComponentInChildren<platform::Text>(true);
  if (!_score) _score = gameObject().world()->FindObjectOfType<Score>(true);
  WriteLabel();
}

void RewardOver::WriteLabel() {
  if (_buttonText)
    _buttonText->SetText(fmt::format(fmt::runtime(_rewardedText.empty() ? REWARDED_TEXT : _rewardedText), _multiplier));
}

void RewardOver::OnEnable() { JoinWhileEnabled(Emoji::onMiss, &RewardOver::ShowButton); }

void RewardOver::SetMultiplier() { ApplyDraw(platform::Random::Value()); }

void RewardOver::ApplyDraw(float draw) {
  _drop = draw;
  // The comparison is strict: a draw of 0.79 gives 2, while 0.8 gives 4.
  _dropValue = MultiplierOf(_drop);
  if (_dropValue == _multiplier) return;  // the label keeps its text
  _multiplier = _dropValue;
  WriteLabel();
}

void RewardOver::GiveReward() {
  // Raised even when no Score was found; only the multiplication needs one.
  onRewardOver.Raise();
  if (_score) _score->MultiplyPoints(_multiplier);
}
