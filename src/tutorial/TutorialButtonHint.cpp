/*
 * Raises onPress on pointer down; an enabled TutorialEmoji hears it and resumes only if it is
 * frozen.
 */
#include "tutorial/TutorialButtonHint.h"

#include "platform/ui/PointerHandlers.h"

MOODCUT_COMPONENT(TutorialButtonHint);
MOODCUT_POINTER_HANDLER(TutorialButtonHint, Down);

void TutorialButtonHint::Describe(platform::TypeBuilder<TutorialButtonHint>& /*t*/) {}

void TutorialButtonHint::OnPointerDown(const platform::PointerEvent& /*event*/) { onPress.Raise(); }
