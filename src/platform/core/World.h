#pragma once
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <string_view>
#include <vector>

#include "platform/core/FrameTask.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"

namespace platform {

// Everything that lives in the running game: the objects of the loaded scene and those kept
// across loads, the queue of components waiting for their first start, the frame tasks and the
// objects waiting to be destroyed at the end of the frame. One world is current at a time; the
// game's statics act on it.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static World* CurrentOrNull();

  // Creation. While a load is open, objects are built without any lifecycle call; closing it
  // creates and enables every component of the loaded objects, in order, before any is started.
  void BeginLoad();
  void EndLoad();
  bool Loading() const { return _loadDepth > 0; }

  SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
  // A copy of an object tree (a template or a live object), named "<name>(Clone)", placed at a
  // world position under a parent. Its components are created and enabled at once and first
  // started before the next frame.
  SceneObject* Spawn(const SceneObject& original, Vec3 position, SceneObject* parent = nullptr);
  SceneObject* Spawn(const SceneObject& original, SceneObject* parent = nullptr);
  // Queues the object and its descendants; they go at the end of this frame.
  void Destroy(SceneObject* object);
  void KeepAcrossLoads(SceneObject* object);
  bool IsKeptAcrossLoads(const SceneObject* object) const;
  // Destroys every top-level object not kept across loads, at once (before a new scene is built).
  void UnloadScene();

  const std::vector<SceneObject*>& Roots() const { return _roots; }

  // Lookups over the whole world.
  SceneObject* Find(std::string_view name) const;  // active objects only
  SceneObject* FindWithTag(std::string_view tag) const;
  std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (SceneObject* root : _roots)
      if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> all;
    for (SceneObject* root : _roots)
      for (T* t : root->GetComponentsInChildren<T>(includeInactive)) all.push_back(t);
    return all;
  }

  // The phases of one frame, in the order the host runs them.
  void RunPendingStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunTasks();
  void RunOnGUI();
  void EndFrame();
  void BroadcastApplicationFocus(bool focused);

  void Quit();
  bool QuitRequested() const { return _quitRequested; }

  // Runtime services that live as long as this world (the physics world, the canvas registry,
  // ...), made on first use. T needs a constructor taking World&.
  template <class T>
  T& Service() {
    auto& slot = _services[typeid(T)];
    if (!slot) slot = std::shared_ptr<void>(new T(*this), [](void* p) { delete static_cast<T*>(p); });
    return *static_cast<T*>(slot.get());
  }
  template <class T>
  T* FindService() const {
    auto it = _services.find(typeid(T));
    return it == _services.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  size_t ObjectCount() const { return _objects.size(); }
  size_t TaskCount() const { return _tasks.size(); }

 private:
  friend class SceneObject;
  friend class Component;

  struct TaskRecord {
    FrameTask::Handle handle;
    Component* owner;
    bool running = false;
    bool stopped = false;
  };

  void Adopt(std::unique_ptr<SceneObject> object);
  void RegisterComponent(Component* component);
  void ForgetComponent(Component* component);
  void Activate(Component& component);
  void Deactivate(Component& component);
  void QueueStart(Component& component);
  void StartTask(Component& owner, FrameTask task);
  void StopTasks(const Component& owner);
  // Resumes one task and retires it when it finished or was stopped meanwhile.
  void Resume(TaskRecord* record);
  void DestroyNow(SceneObject* object);
  static bool Ready(const TaskWait& wait);

  std::map<std::type_index, std::shared_ptr<void>> _services;
  std::vector<std::unique_ptr<SceneObject>> _objects;
  std::vector<SceneObject*> _roots;
  std::vector<SceneObject*> _kept;
  std::vector<Component*> _components;  // in creation order; null where destroyed
  // The same, only those whose type has the callback of a frame pass (or is not registered, so
  // may have it): a pass visits only what it calls.
  std::vector<Component*> _updaters;
  std::vector<Component*> _fixedUpdaters;
  std::vector<Component*> _guiDrawers;
  bool _destroyedSinceEndFrame = false;  // the lists above have null holes to close
  std::vector<Component*> _startQueue;
  std::vector<std::unique_ptr<TaskRecord>> _tasks;
  std::vector<SceneObject*> _destroyQueue;
  World* _previous = nullptr;
  int _loadDepth = 0;
  bool _quitRequested = false;
};

}  // namespace platform
