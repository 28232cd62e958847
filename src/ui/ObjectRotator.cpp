/*
 * Adds speed times frame time to the object's local Euler angles each frame, so the turn rate does
 * not depend on frame rate.
 */
#include "ui/ObjectRotator.h"

#include "platform/core/Time.h"
#include "ui/LocalRotation.h"

MOODCUT_COMPONENT(ObjectRotator);

void ObjectRotator::Describe(platform::TypeBuilder<ObjectRotator>& t) {
  t.Field("_object", &ObjectRotator::_object).Field("_speed", &ObjectRotator::_speed);
}

void ObjectRotator::Awake() {
  if (!_object) _object = &gameObject();
}

void ObjectRotator::Update() { RotateLocal(_object->transform(), _speed * platform::Time::deltaTime); }
