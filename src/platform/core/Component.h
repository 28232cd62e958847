#pragma once
#include <string>

#include "platform/core/Connection.h"
#include "platform/core/FrameTask.h"

namespace platform {

template <class... Args>
class EventChannel;

class SceneObject;
class Collider;
struct PointerEvent;

// Base of every piece of game code on a scene object. The callbacks run at fixed moments of an
// object's life and of each frame; the world calls them, game code overrides them.
class Component {
 public:
  Component() = default;
  // A copy (used when an object is spawned from a template) keeps the tuned fields and the
  // enabled flag, and nothing of the original's life.
  Component(const Component& other) : _enabled(other._enabled) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  SceneObject& gameObject() const { return *_object; }
  const std::string& TypeName() const;
  // What the runtime knows of this component's type; null for a type never registered.
  const struct ComponentType* Type() const { return _type; }

  bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return _enabled && _objectActive && *_objectActive; }

  // Runs the task's first segment at once, then resumes it after each of its waits.
  void StartTask(FrameTask task);
  // Ends every task of this component; safe from inside one of them.
  void StopAllTasks();

  // Lifecycle callbacks.
  virtual void Awake() {}      // created: the object became active for the first time
  virtual void OnEnable() {}   // enabled, or its object became active
  virtual void Start() {}      // first started: before its first frame, after every Awake of its scene load
  virtual void Update() {}     // each frame
  virtual void FixedUpdate() {}  // each physics step
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnGUI() {}
  virtual void OnTriggerEnter2D(Collider& /*other*/) {}
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}

  // What the world knows of this component's life.
  bool IsCreated() const { return _created; }
  bool IsStarted() const { return _started; }
  bool IsDestroyed() const { return _destroyed; }

 protected:
  // Joining a channel, by how long the component listens (the guide is in
  // platform/core/Connection.h). The handler is a member of the component's own type.
  template <class T, class... A>
  void JoinWhileEnabled(EventChannel<A...>& channel, void (T::*handler)(A...));
  template <class T, class... A>
  void JoinForLife(EventChannel<A...>& channel, void (T::*handler)(A...));
  template <class T, class... A>
  void JoinOnce(EventChannel<A...>& channel, void (T::*handler)(A...));
  template <class T, class... A>
  void JoinForRun(EventChannel<A...>& channel, void (T::*handler)(A...));
  // Leaves every join made with JoinForRun.
  void LeaveRun() { _joinedForRun.DisconnectAll(); }

 private:
  friend class SceneObject;
  friend class World;

  SceneObject* _object = nullptr;
  const bool* _objectActive = nullptr;  // the object's own cached flag: read for every component every frame
  const struct ComponentType* _type = nullptr;
  bool _enabled = true;
  bool _created = false;
  bool _started = false;
  bool _startQueued = false;
  bool _destroyed = false;
  bool _live = false;  // OnEnable ran and OnDisable has not yet: guards against doubled calls

  // Calls OnDisable, then leaves what was joined while enabled.
  void Disable();
  // Leaves every join (the component is going).
  void LeaveAll();

  ConnectionSet _joinedWhileEnabled;
  ConnectionSet _joinedForLife;
  ConnectionSet _joinedOnce;
  ConnectionSet _joinedForRun;
};

}  // namespace platform
