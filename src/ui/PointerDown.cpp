/*
 * Hands a pointer press over to the action list set in content; the details of the press are not
 * used.
 */
#include "ui/PointerDown.h"

#include "platform/ui/PointerHandlers.h"

MOODCUT_COMPONENT(PointerDown);
MOODCUT_POINTER_HANDLER(PointerDown, Down);

void PointerDown::Describe(platform::TypeBuilder<PointerDown>& t) {
  t.Field("onPointerDownEvent", &PointerDown::onPointerDownEvent);
}

void PointerDown::OnPointerDown(const platform::PointerEvent&) { platform::Invoke(onPointerDownEvent); }
