#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace platform {

class Component;
class SceneObject;

// Maps references that point into a copied tree onto the copy; others are returned unchanged.
class ReferenceRemapper {
 public:
  virtual ~ReferenceRemapper() = default;
  virtual SceneObject* Map(SceneObject* object) const = 0;
  virtual Component* Map(Component* component) const = 0;
};

// What the runtime knows of a component type: its content name, how to make one, how to copy
// one for a spawned object, and how to point a copy's references at the copied tree.
struct ComponentType {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;
  std::function<std::unique_ptr<Component>(const Component&)> clone;
  std::function<void(Component&, const ReferenceRemapper&)> remapReferences;  // may be empty
  // Which of the per-frame callbacks the type has: the frame passes skip the rest unasked.
  bool hasUpdate = true, hasFixedUpdate = true, hasOnGUI = true;
};

class ComponentTypes {
 public:
  template <class T>
  static ComponentType& Register(std::string name) {
    ComponentType& type = Add(std::move(name), typeid(T));
    type.create = [] { return std::unique_ptr<Component>(new T()); };
    type.clone = [](const Component& c) { return std::unique_ptr<Component>(new T(static_cast<const T&>(c))); };
    // A callback declared anywhere below Component has a member pointer of that class's type.
    type.hasUpdate = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    type.hasFixedUpdate = !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
    type.hasOnGUI = !std::is_same_v<decltype(&T::OnGUI), void (Component::*)()>;
    return type;
  }
  static const ComponentType* Find(std::string_view name);
  static const ComponentType* Find(std::type_index type);
  static std::vector<const ComponentType*> All();

  // Names that two types registered (content could not tell them apart). Registration runs
  // before main, where nothing can be reported; the runtime refuses to start while any is here.
  static const std::vector<std::string>& Duplicates();
  static void NoteDuplicate(const std::string& name);

 private:
  static ComponentType& Add(std::string name, std::type_index type);
};

}  // namespace platform
