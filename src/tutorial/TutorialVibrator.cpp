#include "tutorial/TutorialVibrator.h"

#include "run/Emoji.h"
#include "run/Vibration.h"

MOODCUT_COMPONENT(TutorialVibrator);

void TutorialVibrator::Describe(platform::TypeBuilder<TutorialVibrator>& /*t*/) {}

// Listens while enabled.
void TutorialVibrator::OnEnable() { JoinChannels(true); }
void TutorialVibrator::OnDisable() { JoinChannels(false); }
void TutorialVibrator::OnDestroy() { JoinChannels(false); }

void TutorialVibrator::JoinChannels(bool join) {
  if (join == _joined) return;
  _joined = join;
  if (join)
    Emoji::onKill.Join(this, &TutorialVibrator::Vibrate);
  else
    Emoji::onKill.Leave(this, &TutorialVibrator::Vibrate);
}

void TutorialVibrator::Vibrate(Emotion /*emotion*/) { Vibration::Vibrate(CUT_MILLISECONDS); }
