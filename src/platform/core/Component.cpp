/*
 * Turns changes of the enabled flag into lifecycle callbacks and drops channel joins when the
 * stretch they belong to ends. SetEnabled stores the flag first, then runs callbacks only for a
 * created, undestroyed component on an active object.
 */
#include "platform/core/Component.h"

#include "platform/core/ComponentType.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TraceValue.h"
#include "platform/core/World.h"

namespace platform {

const std::string& Component::TypeName() const {
  static const std::string unknown = "Component";
  return _type ? _type->name : unknown;
}

void Component::SetEnabled(bool enabled) {
  if (enabled == _enabled) return;
  _enabled = enabled;
  if (!_object || !_created || !_object->activeInHierarchy() || _destroyed) return;
  World& world = *_object->world();
  if (enabled && !_live) {
    // Set before the callback, so OnEnable may itself call SetEnabled(false) and still get its
    // matching OnDisable.
    _live = true;
    OnEnable();
    world.QueueStart(*this);
  } else if (!enabled && _live) {
    _live = false;
    Disable();
  }
}

void Component::Disable() {
  OnDisable();
  // Comes after OnDisable, so that a join made inside that callback is dropped as well.
  _joinedWhileEnabled.DisconnectAll();
}

void Component::LeaveAll() {
  _joinedWhileEnabled.DisconnectAll();
  _joinedForRun.DisconnectAll();
  _joinedOnce.DisconnectAll();
  _joinedForLife.DisconnectAll();
}

void Component::StartTask(FrameTask task) { _object->world()->StartTask(*this, std::move(task)); }

void Component::StopAllTasks() {
  if (_object && _object->world()) _object->world()->StopTasks(*this);
}

nlohmann::json TraceValueOfObject(const SceneObject* object) {
  return object ? nlohmann::json(object->name) : nlohmann::json(nullptr);
}

nlohmann::json TraceValueOfComponent(const Component* component) {
  return component ? nlohmann::json(component->gameObject().name) : nlohmann::json(nullptr);
}

}  // namespace platform
