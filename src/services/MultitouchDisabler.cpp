/*
 * Clears a flag global to the event system; nothing here sets it back.
 */
#include "services/MultitouchDisabler.h"

#include "platform/ui/EventSystem.h"

MOODCUT_COMPONENT(MultitouchDisabler);

void MultitouchDisabler::Describe(platform::TypeBuilder<MultitouchDisabler>& /*t*/) {}

void MultitouchDisabler::Start() { platform::EventSystem::multiTouchEnabled = false; }
