/*
 * Owns the scene objects and drives their components through creation, first start, frame passes,
 * tasks and destruction. Activate calls Awake and OnEnable and queues the component for
 * RunPendingStarts; the frame passes skip it until it has started. Destroy only marks a tree and
 * queues it, and EndFrame tears it down. Callbacks may add or remove components and tasks in the
 * middle of a pass, so the passes fix their count up front, and destroyed components leave null
 * slots until EndFrame closes them.
 */
#include "platform/core/World.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "platform/core/ComponentType.h"
#include "platform/core/EventChannel.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"

namespace platform {

namespace {
World* g_current = nullptr;
// Waits compare against a clock summed from float frame lengths; the tolerance keeps a wait of
// exactly N frames' worth from slipping a frame on rounding.
constexpr double kWaitTolerance = 1e-5;
}  // namespace

namespace task_detail {
long long CurrentFrame() { return Time::frameCount; }
double CurrentScaledTime() { return Time::time; }
}  // namespace task_detail

// Worlds stack: each remembers the one it replaced and the destructor puts that back. They must
// therefore be destroyed in reverse order of creation, or _previous would name a world that is
// gone.
World::World() : _previous(g_current) { g_current = this; }

World::~World() {
  // Task frames go before the objects, as their locals may refer to components. A finished task
  // has an empty handle already.
  for (auto& record : _tasks)
    if (record->handle) record->handle.destroy();
  _tasks.clear();
  for (Component* c : _components)
    if (c) {
      // Every component is unhooked while all objects still exist. Unlike DestroyNow, this loop
      // calls neither Disable nor OnDestroy.
      c->LeaveAll();
      ChannelBase::ForgetOwner(c);
    }
  _roots.clear();
  _objects.clear();
  // Services go after the objects, so a component's destructor can still reach one.
  _services.clear();
  if (g_current == this) g_current = _previous;
}

World& World::Current() {
  if (!g_current) throw std::logic_error("no world is running");
  return *g_current;
}

World* World::CurrentOrNull() { return g_current; }

void World::BeginLoad() { ++_loadDepth; }

void World::EndLoad() {
  // Loads nest, and only the outermost call goes on: at depth 2 the first EndLoad leaves 1 and
  // returns. A call without an open load does nothing.
  if (_loadDepth == 0 || --_loadDepth > 0) return;
  // Every root that is active gets its lifecycle now, in scene order. Objects created by these
  // callbacks get theirs as they are made.
  const std::vector<SceneObject*> roots = _roots;
  // An object passed to Destroy by an earlier callback is only marked, so its pointer still holds
  // here and the mark skips it.
  for (SceneObject* root : roots)
    if (!root->_destroyQueued && root->activeInHierarchy()) root->OnHierarchyActivated();
}

void World::Adopt(std::unique_ptr<SceneObject> object) {
  // The raw pointer is taken first, since the move below empties object.
  _roots.push_back(object.get());
  _objects.push_back(std::move(object));
}

SceneObject* World::CreateObject(std::string name, SceneObject* parent) {
  auto object = std::make_unique<SceneObject>(this, std::move(name));
  SceneObject* raw = object.get();
  Adopt(std::move(object));
  if (parent) raw->SetParent(parent);
  return raw;
}

namespace {
class CloneMap final : public ReferenceRemapper {
 public:
  std::unordered_map<const SceneObject*, SceneObject*> objects;
  std::unordered_map<const Component*, Component*> components;
  SceneObject* Map(SceneObject* o) const override {
    auto it = objects.find(o);
    // An object outside the copied tree maps to itself, so a clone goes on pointing at what it
    // shares with the original, while references inside the tree move to the copies.
    return it == objects.end() ? o : it->second;
  }
  Component* Map(Component* c) const override {
    auto it = components.find(c);
    return it == components.end() ? c : it->second;
  }
};
}  // namespace

SceneObject* World::Spawn(const SceneObject& original, SceneObject* parent) {
  return Spawn(original, original.transform().localPosition, parent);
}

SceneObject* World::Spawn(const SceneObject& original, Vec3 position, SceneObject* parent) {
  CloneMap map;
  std::vector<Component*> cloned;
  // Copy the tree without any lifecycle call; references are fixed once every piece exists.
  auto copyTree = [&](auto& self, const SceneObject& from, SceneObject* under) -> SceneObject* {
    auto object = std::make_unique<SceneObject>(this, from.name);
    SceneObject* to = object.get();
    // Adopt is bypassed to keep the copy out of _roots: lookups walk the roots and must not meet a
    // half-built tree.
    _objects.push_back(std::move(object));
    to->tag = from.tag;
    to->_activeSelf = from._activeSelf;
    to->_transform.localPosition = from._transform.localPosition;
    to->_transform.localEulerAngles = from._transform.localEulerAngles;
    to->_transform.localScale = from._transform.localScale;
    to->_parent = under;
    if (under) under->_children.push_back(to);
    map.objects[&from] = to;
    for (const auto& c : from._components) {
      const ComponentType* type = ComponentTypes::Find(typeid(*c));
      if (!type) throw std::logic_error("cannot copy a component of an unregistered type on " + from.name);
      std::unique_ptr<Component> copy = type->clone(*c);
      copy->_object = to;
      // The component reads its object's active state through this pointer, so it sees later
      // changes without being told.
      copy->_objectActive = &to->_activeInHierarchy;
      copy->_type = type;
      map.components[c.get()] = copy.get();
      cloned.push_back(copy.get());
      to->_components.push_back(std::move(copy));
    }
    for (const SceneObject* child : from._children) self(self, *child, to);
    return to;
  };
  SceneObject* root = copyTree(copyTree, original, nullptr);
  root->name = original.name + "(Clone)";
  for (Component* c : cloned) {
    if (c->_type->remapReferences) c->_type->remapReferences(*c, map);
    RegisterComponent(c);
  }
  root->_parent = parent;
  if (parent)
    parent->_children.push_back(root);
  else
    _roots.push_back(root);
  // The parent must be linked by now, because both the active state and the conversion of the
  // world position to a local one depend on it. Placement comes before activation so that Awake
  // already sees the final position.
  root->RefreshActive();
  root->_transform.SetPosition(position);
  // During a load the callbacks are left to EndLoad.
  if (root->activeInHierarchy() && !Loading()) root->OnHierarchyActivated();
  return root;
}

void World::Destroy(SceneObject* object) {
  if (!object || object->_destroyQueued || object->_world != this) return;
  // The whole tree is marked, so a later Destroy of a descendant returns early. A descendant
  // destroyed before its ancestor has a queue entry of its own.
  object->ForEachInTree([](SceneObject& o) { o._destroyQueued = true; });
  _destroyQueue.push_back(object);
}

// UnloadScene tests only top-level objects, so the request is raised to the root and keeps the
// whole tree. The object must not be null.
void World::KeepAcrossLoads(SceneObject* object) {
  while (object->_parent) object = object->_parent;
  if (!IsKeptAcrossLoads(object)) _kept.push_back(object);
}

bool World::IsKeptAcrossLoads(const SceneObject* object) const {
  return std::find(_kept.begin(), _kept.end(), object) != _kept.end();
}

void World::UnloadScene() {
  // A copy is walked because destruction and the callbacks it runs can change _roots.
  const std::vector<SceneObject*> roots = _roots;
  for (SceneObject* root : roots)
    if (!IsKeptAcrossLoads(root)) DestroyNow(root);
}

void World::DestroyNow(SceneObject* object) {
  if (std::find(_roots.begin(), _roots.end(), object) == _roots.end() && !object->_parent) return;
  const bool wasActive = object->activeInHierarchy();
  std::vector<SceneObject*> tree;
  object->ForEachInTree([&](SceneObject& o) { tree.push_back(&o); });
  // The whole tree is disabled before any of it gets OnDestroy, so a component being disabled
  // still finds its neighbours undestroyed.
  for (SceneObject* o : tree) {
    const bool active = wasActive && o->activeInHierarchy();
    for (auto& c : o->_components) {
      StopTasks(*c);
      if (active && c->_live) {
        // Cleared before the call, so that a Deactivate reached from inside Disable does not
        // disable it twice.
        c->_live = false;
        c->Disable();
      }
    }
  }
  for (SceneObject* o : tree)
    for (auto& c : o->_components) {
      // OnDestroy pairs with Awake: a component that was never activated gets neither.
      if (c->_created) c->OnDestroy();
      c->_destroyed = true;
      c->LeaveAll();
      ChannelBase::ForgetOwner(c.get());
      ForgetComponent(c.get());
      _startQueue.erase(std::remove(_startQueue.begin(), _startQueue.end(), c.get()), _startQueue.end());
    }
  object->DetachFromParent();
  _kept.erase(std::remove(_kept.begin(), _kept.end(), object), _kept.end());
  for (SceneObject* o : tree) {
    // A descendant may have been queued on its own; its entry must go, or EndFrame would follow a
    // pointer to a freed object.
    _destroyQueue.erase(std::remove(_destroyQueue.begin(), _destroyQueue.end(), o), _destroyQueue.end());
    o->_children.clear();
    o->_parent = nullptr;
    o->_activeInHierarchy = false;
  }
  // Children go first so that no object outlives the pointers to it.
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
    auto found = std::find_if(_objects.begin(), _objects.end(), [&](auto& p) { return p.get() == *it; });
    if (found != _objects.end()) _objects.erase(found);
  }
}

SceneObject* World::Find(std::string_view name) const {
  SceneObject* found = nullptr;
  for (SceneObject* root : _roots) {
    root->ForEachInTree([&](SceneObject& o) {
      // The walk of a tree goes on after a match, so the test of found is what keeps the first
      // one.
      if (!found && o.name == name && o.activeInHierarchy()) found = &o;
    });
    if (found) break;
  }
  return found;
}

std::vector<SceneObject*> World::FindObjectsWithTag(std::string_view tag) const {
  std::vector<SceneObject*> found;
  for (SceneObject* root : _roots)
    root->ForEachInTree([&](SceneObject& o) {
      if (o.tag == tag && o.activeInHierarchy()) found.push_back(&o);
    });
  return found;
}

SceneObject* World::FindWithTag(std::string_view tag) const {
  auto all = FindObjectsWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

void World::RegisterComponent(Component* component) {
  _components.push_back(component);
  const ComponentType* type = component->Type();
  if (!type || type->hasUpdate) _updaters.push_back(component);
  if (!type || type->hasFixedUpdate) _fixedUpdaters.push_back(component);
  if (!type || type->hasOnGUI) _guiDrawers.push_back(component);
}

// Passes may be running: the slot is cleared, not erased, and the holes close at the end of the frame.
void World::ForgetComponent(Component* component) {
  for (std::vector<Component*>* list : {&_components, &_updaters, &_fixedUpdaters, &_guiDrawers})
    std::replace(list->begin(), list->end(), component, static_cast<Component*>(nullptr));
  _destroyedSinceEndFrame = true;
}

void World::Activate(Component& c) {
  if (c._destroyed) return;
  if (!c._created) {
    // Set before the call, so that an Awake which leads back here does not run a second time.
    c._created = true;
    c.Awake();
  }
  // Tested after Awake, which may have disabled the component or deactivated its object.
  if (c._enabled && !c._live && c._object->activeInHierarchy()) {
    c._live = true;
    c.OnEnable();
    QueueStart(c);
  }
}

void World::Deactivate(Component& c) {
  // Tasks stop even if the component is not live: StartTask asks only for an active object, so a
  // disabled component can own some.
  StopTasks(c);
  if (c._live && !c._destroyed) {
    c._live = false;
    c.Disable();
  }
}

void World::QueueStart(Component& c) {
  if (c._started || c._startQueued) return;
  c._startQueued = true;
  _startQueue.push_back(&c);
}

void World::RunPendingStarts() {
  while (!_startQueue.empty()) {
    std::vector<Component*> batch;
    // The queue is taken whole. Components queued by a Start form the next batch, so the method
    // returns only once no start is pending.
    batch.swap(_startQueue);
    for (size_t i = 0; i < batch.size(); ++i) {
      Component* c = batch[i];
      // Cleared before the checks, so that a component skipped here can be queued again by
      // Activate.
      c->_startQueued = false;
      // One disabled before its first start is started when it is enabled again.
      if (c->_started || c->_destroyed || !c->isActiveAndEnabled()) continue;
      c->_started = true;
      c->Start();
    }
  }
}

namespace {
template <class F>
void ForEachRunning(const std::vector<Component*>& components, F&& call) {
  const size_t count = components.size();  // components added during the pass wait for the next
  for (size_t i = 0; i < count; ++i) {
    // Read by index each time: a call may append to the list and move its storage, or null a slot
    // further on through ForgetComponent.
    Component* c = components[i];
    if (c && c->IsStarted() && c->isActiveAndEnabled()) call(*c);
  }
}
}  // namespace

void World::RunFixedUpdate() {
  ForEachRunning(_fixedUpdaters, [](Component& c) { c.FixedUpdate(); });
}

void World::RunUpdate() {
  ForEachRunning(_updaters, [](Component& c) { c.Update(); });
}

void World::RunOnGUI() {
  ForEachRunning(_guiDrawers, [](Component& c) { c.OnGUI(); });
}

void World::BroadcastApplicationFocus(bool focused) {
  ForEachRunning(_components, [focused](Component& c) { c.OnApplicationFocus(focused); });
}

void World::StartTask(Component& owner, FrameTask task) {
  // From here on the world owns the routine and has to destroy it on every path.
  FrameTask::Handle handle = task.Release();
  if (!handle) return;
  if (!owner._object || !owner._object->activeInHierarchy()) {
    // An inactive object runs no tasks; the routine is dropped unstarted.
    LogLine("a frame task was not started: its object " + (owner._object ? owner._object->name : std::string("?")) +
            " is inactive");
    handle.destroy();
    return;
  }
  // Records are held by pointer so that the one being resumed stays put when its task starts
  // others and _tasks grows.
  _tasks.push_back(std::make_unique<TaskRecord>(TaskRecord{handle, &owner}));
  Resume(_tasks.back().get());
}

void World::Resume(TaskRecord* record) {
  record->running = true;
  record->handle.resume();
  record->running = false;
  // A running coroutine cannot be destroyed, so StopTasks only marks it and the frame is freed
  // here, after control has come back. The empty handle tells RunTasks to drop the record.
  if (record->handle.done() || record->stopped) {
    record->handle.destroy();
    record->handle = {};
  }
}

void World::StopTasks(const Component& owner) {
  for (auto& record : _tasks) {
    if (record->owner != &owner || !record->handle) continue;
    record->stopped = true;
    // A task that is running right now (it stopped itself) goes when it next suspends.
    if (!record->running) {
      record->handle.destroy();
      record->handle = {};
    }
  }
}

bool World::Ready(const TaskWait& wait) {
  // Holds for every kind of wait: with afterFrame 10 the earliest resume is in frame 11, even if
  // the time or condition is met sooner.
  if (Time::frameCount <= wait.afterFrame) return false;
  switch (wait.kind) {
    case TaskWait::Kind::Frame:
      return true;
    case TaskWait::Kind::Seconds:
      // With untilTime 2.0, a clock at 1.999995 passes, as the tolerance lifts it to 2.000005.
      return Time::time + kWaitTolerance >= wait.untilTime;
    case TaskWait::Kind::Until:
      // A missing condition counts as met, so such a task does not wait forever.
      return !wait.condition || wait.condition();
  }
  return true;
}

void World::RunTasks() {
  // Tasks started during the pass have had their first resume in StartTask and wait for the next
  // pass. Retired records are erased only after the loop, which keeps the indices valid.
  const size_t count = _tasks.size();
  for (size_t i = 0; i < count; ++i) {
    TaskRecord* record = _tasks[i].get();
    if (!record->handle || record->stopped || record->running) continue;
    if (Ready(record->handle.promise().wait)) Resume(record);
  }
  std::erase_if(_tasks, [](const std::unique_ptr<TaskRecord>& r) { return !r->handle; });
}

void World::EndFrame() {
  // The queue is read anew each turn, so whatever an OnDestroy queues still goes in this same
  // call.
  while (!_destroyQueue.empty()) {
    SceneObject* object = _destroyQueue.front();
    _destroyQueue.erase(_destroyQueue.begin());
    DestroyNow(object);
  }
  if (!_destroyedSinceEndFrame) return;
  _destroyedSinceEndFrame = false;
  for (std::vector<Component*>* list : {&_components, &_updaters, &_fixedUpdaters, &_guiDrawers})
    std::erase(*list, nullptr);
}

void World::Quit() {
  // Only the first request is traced; the world itself keeps running until the host acts on the
  // flag.
  if (!_quitRequested) Trace::Platform("quit", nlohmann::json::array());
  _quitRequested = true;
}

}  // namespace platform
