#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/Transform.h"

namespace platform {

class World;

// An entity of the scene graph: a name, a tag, an active flag, a transform, children and
// components. Deactivating an object disables the components of it and of its descendants and
// ends their frame tasks.
class SceneObject {
 public:
  SceneObject(World* world, std::string name);
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject();

  std::string name;
  std::string tag = "Untagged";

  Transform& transform() { return _transform; }
  const Transform& transform() const { return _transform; }

  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  SceneObject* parent() const { return _parent; }
  const std::vector<SceneObject*>& children() const { return _children; }
  // Moves this object under another (nullptr: to the top of its world), keeping its local
  // transform, and runs the lifecycle calls a change of active-in-hierarchy asks for.
  void SetParent(SceneObject* parent);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  SceneObject* FindChild(const std::string& childName) const;

  World* world() const { return _world; }
  // A template is an object kept outside every scene, a pattern for spawned copies.
  bool IsTemplate() const { return _world == nullptr; }
  bool IsDestroyQueued() const { return _destroyQueued; }

  // Adds a component built by the caller; its life starts now if the object is active.
  template <class T>
  T* AddComponent(std::unique_ptr<T> component) {
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }
  template <class T>
  T* AddComponent() {
    return AddComponent(std::make_unique<T>());
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

  // Lookups: on this object; on this object or its ancestors; on this object or its active
  // descendants (depth first); all of them.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : _components)
      if (T* t = As<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->_parent)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy() && !IsTemplate()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (SceneObject* child : _children)
      if (includeInactive || child->_activeSelf)
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren<T>(found, includeInactive);
    return found;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : _components)
      if (T* t = As<T>(c.get())) found.push_back(t);
    return found;
  }

  // Visits this object and every descendant, parents before children.
  template <class F>
  void ForEachInTree(F&& visit) {
    visit(*this);
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->ForEachInTree(visit);
  }

 private:
  friend class World;

  // The component as a T, or null. Lookups run every frame (UI placement asks each ancestor for
  // its rectangle and canvas), so a registered final type is told by the type the component was
  // attached with: one comparison instead of a walk of the class tree.
  template <class T>
  static T* As(Component* c) {
    if constexpr (std::is_final_v<T>) {
      static const ComponentType* const type = ComponentTypes::Find(typeid(T));
      if (type) return c->Type() == type ? static_cast<T*>(c) : nullptr;
    }
    return dynamic_cast<T*>(c);
  }

  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !_activeSelf) return;
    for (const auto& c : _components)
      if (T* t = As<T>(c.get())) found.push_back(t);
    for (SceneObject* child : _children) child->CollectInChildren<T>(found, includeInactive);
  }

  void Attach(std::unique_ptr<Component> component);
  // Recomputes the cached active-in-hierarchy flag of this subtree.
  void RefreshActive();
  void DetachFromParent();
  // Runs the callbacks of a change of active-in-hierarchy over this subtree.
  void OnHierarchyActivated();
  void OnHierarchyDeactivated();

  World* _world;
  Transform _transform{*this};
  bool _activeSelf = true;
  bool _activeInHierarchy = false;  // cached: read every frame for every component
  bool _destroyQueued = false;
  SceneObject* _parent = nullptr;
  std::vector<SceneObject*> _children;  // owned by the world (or by the template holder)
  std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace platform
