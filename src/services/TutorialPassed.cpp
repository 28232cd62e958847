/*
 * Start forwards to Achievements, and the second registered type inherits it unchanged.
 */
#include "services/TutorialPassed.h"

#include "services/Achievements.h"

MOODCUT_COMPONENT(TutorialPassed);
MOODCUT_COMPONENT(TutorialPassedUnlocker);

void TutorialPassed::Start() { Achievements::UNLOCK_TUTORIAL_PASSED(); }
