/*
 * Turns each pointer press on this object into one onAttack raise. It doesn't check for a running
 * swing; Weapon::Attack drops the extra press.
 */
#include "run/WeaponControlles.h"

#include "platform/ui/PointerHandlers.h"

MOODCUT_COMPONENT(WeaponControlles);
MOODCUT_POINTER_HANDLER(WeaponControlles, Down);

void WeaponControlles::Describe(platform::TypeBuilder<WeaponControlles>&) {}

void WeaponControlles::OnPointerDown(const platform::PointerEvent&) { onAttack.Raise(); }
