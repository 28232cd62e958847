/*
 * Each physics step turns every listed target by its own speed times the fixed step; entries
 * without a target are skipped.
 */
#include "ui/ObjectsRotator.h"

#include "platform/core/Time.h"
#include "ui/LocalRotation.h"

MOODCUT_COMPONENT(ObjectsRotator);

void ObjectsRotator::Describe(platform::TypeBuilder<ObjectsRotator>& t) { t.Field("_objects", &ObjectsRotator::_objects); }

void ObjectsRotator::FixedUpdate() {
  for (const ObjectsRotatorElements& element : _objects)
    if (element.target) RotateLocal(element.target->transform(), element.speed * platform::Time::fixedDeltaTime);
}
