/*
 * Keeps the process-wide table of component types, found by content name or by C++ type. Add fills
 * both maps; when a second type claims a taken name, it gets a record of its own that only the
 * type lookup reaches.
 */
#include "platform/core/ComponentType.h"

#include <algorithm>
#include <map>

namespace platform {

namespace {
struct Registry {
  std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName;
  std::map<std::type_index, ComponentType*> byType;
  std::vector<std::string> duplicates;
  std::vector<std::unique_ptr<ComponentType>> shadowed;  // the second type of a duplicate name
};
Registry& TheRegistry() {
  // Built on first use, so registrations made during static initialisation find it ready in
  // whatever order the files initialise.
  static Registry registry;
  return registry;
}
}  // namespace

ComponentType& ComponentTypes::Add(std::string name, std::type_index type) {
  Registry& r = TheRegistry();
  auto& slot = r.byName[name];
  // If A and then B register "Door", Find("Door") keeps giving A, while Find(typeid(B)) gives B's
  // own record.
  if (slot && slot->type != type) {
    // The runtime refuses to start; until then each type keeps a record of its own, so that no
    // component is taken for one of the other type.
    NoteDuplicate(name);
    r.shadowed.push_back(std::make_unique<ComponentType>());
    ComponentType& own = *r.shadowed.back();
    own.name = std::move(name);
    own.type = type;
    r.byType[type] = &own;
    return own;
  }
  if (!slot) slot = std::make_unique<ComponentType>();
  slot->name = std::move(name);
  slot->type = type;
  r.byType[type] = slot.get();
  return *slot;
}

const ComponentType* ComponentTypes::Find(std::string_view name) {
  auto& r = TheRegistry();
  auto it = r.byName.find(name);
  return it == r.byName.end() ? nullptr : it->second.get();
}

const ComponentType* ComponentTypes::Find(std::type_index type) {
  auto& r = TheRegistry();
  auto it = r.byType.find(type);
  return it == r.byType.end() ? nullptr : it->second;
}

const std::vector<std::string>& ComponentTypes::Duplicates() { return TheRegistry().duplicates; }

void ComponentTypes::NoteDuplicate(const std::string& name) {
  std::vector<std::string>& duplicates = TheRegistry().duplicates;
  // A name claimed by three types is still listed once.
  if (std::find(duplicates.begin(), duplicates.end(), name) == duplicates.end()) duplicates.push_back(name);
}

std::vector<const ComponentType*> ComponentTypes::All() {
  // Comes out sorted by name, as the map is; shadowed types are left out.
  std::vector<const ComponentType*> all;
  for (auto& [name, type] : TheRegistry().byName) all.push_back(type.get());
  return all;
}

}  // namespace platform
