/*
 * While the component is enabled, each kill notification asks for a 25 ms vibration, whatever the
 * emotion of the target.
 */
#include "tutorial/TutorialVibrator.h"

#include "run/Emoji.h"
#include "run/Vibration.h"

MOODCUT_COMPONENT(TutorialVibrator);

void TutorialVibrator::Describe(platform::TypeBuilder<TutorialVibrator>& /*t*/) {}

void TutorialVibrator::OnEnable() { JoinWhileEnabled(Emoji::onKill, &TutorialVibrator::Vibrate); }

void TutorialVibrator::Vibrate(Emotion /*emotion*/) { Vibration::Vibrate(CUT_MILLISECONDS); }
