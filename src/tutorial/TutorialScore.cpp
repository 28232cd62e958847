/*
 * Each kill notification becomes the text "1" and a pop on either the gem or the enemy counter,
 * picked by the emotion; other emotions change nothing. AddPoints starts LerpScale as a frame
 * task, which grows the counter over several frames, holds it, then puts the start scale back.
 */
#include "tutorial/TutorialScore.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "run/Emoji.h"

MOODCUT_COMPONENT(TutorialScore);

void TutorialScore::Describe(platform::TypeBuilder<TutorialScore>& t) {
  t.Field("_gemsTransform", &TutorialScore::_gemsTransform)
      .Field("_gemsText", &TutorialScore::_gemsText)
      .Field("_killsTransform", &TutorialScore::_killsTransform)
      .Field("_killsText", &TutorialScore::_killsText);
}

// Joined when first enabled and left when destroyed.
void TutorialScore::OnEnable() { JoinOnce(Emoji::onKill, &TutorialScore::AddPoints); }

void TutorialScore::AddPoints(Emotion emotion) {
  if (emotion == Emotion::Gem) {
    if (_gemsText) _gemsText->SetText("1");
    if (_gemsTransform) StartTask(LerpScale(_gemsTransform, POP_SPEED));
  } else if (emotion == Emotion::Enemy) {
    if (_killsText) _killsText->SetText("1");
    if (_killsTransform) StartTask(LerpScale(_killsTransform, POP_SPEED));
  }
}

platform::FrameTask TutorialScore::LerpScale(platform::SceneObject* target, float speed) {
  _progress = 0.0f;
  while (_progress <= 1.0f) {
    target->transform().localScale = platform::Lerp(_initialScale, _finalScale, std::clamp(_progress, 0.0f, 1.0f));
    // At speed 10 a frame of 0.02 s adds 0.2, so the growth takes about 0.1 s.
    _progress += platform::Time::deltaTime * speed;
    co_await platform::NextFrame();
  }
  // The loop can end before it has drawn progress 1, so the full scale is set here.
  target->transform().localScale = _finalScale;
  co_await platform::WaitForSeconds(HOLD_SECONDS);
  target->transform().localScale = _initialScale;
}
