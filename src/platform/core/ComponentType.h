#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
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
};

class ComponentTypes {
 public:
  template <class T>
  static ComponentType& Register(std::string name) {
    ComponentType& type = Add(std::move(name), typeid(T));
    type.create = [] { return std::unique_ptr<Component>(new T()); };
    type.clone = [](const Component& c) { return std::unique_ptr<Component>(new T(static_cast<const T&>(c))); };
    return type;
  }
  static const ComponentType* Find(std::string_view name);
  static const ComponentType* Find(std::type_index type);
  static std::vector<const ComponentType*> All();

 private:
  static ComponentType& Add(std::string name, std::type_index type);
};

}  // namespace platform
