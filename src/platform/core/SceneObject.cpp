/*
 * Keeps the object tree, each object's cached active flag and the lifecycle calls in step. A
 * change of active flag or parent first refreshes the flags of the whole subtree, then walks it
 * again to activate or deactivate components through the world. Callbacks therefore see flags that
 * are already up to date.
 */
#include "platform/core/SceneObject.h"

#include <algorithm>

#include "platform/core/ComponentType.h"
#include "platform/core/World.h"

namespace platform {

SceneObject::SceneObject(World* world, std::string objectName)
    : name(std::move(objectName)), _world(world), _activeInHierarchy(world != nullptr) {}

SceneObject::~SceneObject() = default;

void SceneObject::RefreshActive() {
  // Reads the parent's cached flag, so a parent must be refreshed before its children. An object
  // without a world is never active.
  _activeInHierarchy = _world && _activeSelf && (!_parent || _parent->_activeInHierarchy);
  for (SceneObject* child : _children) child->RefreshActive();
}

void SceneObject::SetActive(bool active) {
  if (active == _activeSelf) return;
  const bool was = activeInHierarchy();
  _activeSelf = active;
  RefreshActive();
  const bool now = activeInHierarchy();
  // Switching on an object under an inactive parent changes only its own flag, so no callbacks
  // run. While the world loads, flags change without callbacks.
  if (was == now || !_world || _world->Loading()) return;
  if (now)
    OnHierarchyActivated();
  else
    OnHierarchyDeactivated();
}

void SceneObject::OnHierarchyActivated() {
  // Loops by index because a callback may add components and reallocate the vector.
  for (size_t i = 0; i < _components.size(); ++i) {
    if (!activeInHierarchy()) return;  // a callback switched this object off again
    _world->Activate(*_components[i]);
  }
  for (size_t i = 0; i < _children.size(); ++i)
    if (_children[i]->_activeSelf && activeInHierarchy()) _children[i]->OnHierarchyActivated();
}

void SceneObject::OnHierarchyDeactivated() {
  for (size_t i = 0; i < _components.size(); ++i) _world->Deactivate(*_components[i]);
  for (size_t i = 0; i < _children.size(); ++i)
    if (_children[i]->_activeSelf) _children[i]->OnHierarchyDeactivated();
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  component->_object = this;
  // The component keeps a pointer to this object's flag, so it sees each refresh without being
  // told.
  component->_objectActive = &_activeInHierarchy;
  // Looked up by the dynamic type, which the lookups for final types compare against.
  component->_type = ComponentTypes::Find(typeid(*component));
  Component& c = *component;
  _components.push_back(std::move(component));
  if (!_world) return;
  _world->RegisterComponent(&c);
  if (activeInHierarchy() && !_world->Loading()) _world->Activate(c);
}

void SceneObject::DetachFromParent() {
  // With neither parent nor world, _children only gives the reference something to bind to; the
  // next line returns before it is changed.
  auto& siblings = _parent ? _parent->_children : (_world ? _world->_roots : _children);
  if (!_parent && !_world) return;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  _parent = nullptr;
}

void SceneObject::SetParent(SceneObject* newParent) {
  if (newParent == _parent) return;
  const bool was = activeInHierarchy();
  DetachFromParent();
  _parent = newParent;
  if (newParent)
    newParent->_children.push_back(this);
  else if (_world)
    _world->_roots.push_back(this);
  RefreshActive();
  const bool now = activeInHierarchy();
  if (was == now || !_world || _world->Loading()) return;
  if (now)
    OnHierarchyActivated();
  else
    OnHierarchyDeactivated();
}

int SceneObject::SiblingIndex() const {
  const auto& siblings = _parent ? _parent->_children : _world->_roots;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  auto& siblings = _parent ? _parent->_children : _world->_roots;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  // The index counts the siblings left after removal: in A, B, C, moving A to 1 gives B, A, C, and
  // 9 is clamped to 2, the end.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

SceneObject* SceneObject::FindChild(const std::string& childName) const {
  for (SceneObject* child : _children)
    if (child->name == childName) return child;
  return nullptr;
}

}  // namespace platform
