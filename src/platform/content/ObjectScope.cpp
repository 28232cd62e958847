/*
 * Turns slash-separated paths into scene objects by matching one name per level. Both resolvers
 * split the path and walk down through children; they differ in where the first name is looked up,
 * among the scope's named roots or among the children of a given object. Each level must have
 * exactly one match, and the first level that fails ends the walk with null and the reason in
 * `problem`, which success leaves untouched.
 */
#include "platform/content/ObjectScope.h"

#include <algorithm>

#include "platform/core/SceneObject.h"

namespace platform {

namespace {
// The views point into the caller's text, so that must outlive the result. The `<=` keeps an empty
// last name: "A/" gives "A" and "", and the empty one is then looked up like any other instead of
// being ignored.
std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> names;
  size_t start = 0;
  while (start <= path.size()) {
    const size_t end = std::min(path.find('/', start), path.size());
    names.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Picks the one candidate named `name`; says why when there is none or more than one.
template <class Candidates, class NameOf, class ObjectOf>
SceneObject* PickUnique(const Candidates& candidates, std::string_view name, NameOf nameOf, ObjectOf objectOf,
                        const std::string& where, std::string_view path, std::string& problem) {
  SceneObject* found = nullptr;
  int count = 0;
  for (const auto& candidate : candidates)
    if (nameOf(candidate) == name) {
      found = objectOf(candidate);
      ++count;
    }
  if (count == 1) return found;
  if (count == 0)
    problem = "no object " + Quoted(path) + ": nothing named " + Quoted(name) + " " + where;
  else
    problem = "object path " + Quoted(path) + " is ambiguous: " + std::to_string(count) + " objects named " +
              Quoted(name) + " " + where;
  return nullptr;
}

SceneObject* WalkChildren(SceneObject* object, const std::vector<std::string_view>& names, size_t first,
                          std::string_view path, std::string& problem) {
  for (size_t i = first; object && i < names.size(); ++i)
    object = PickUnique(
        object->children(), names[i], [](SceneObject* c) -> const std::string& { return c->name; },
        [](SceneObject* c) { return c; }, "under " + Quoted(object->name), path, problem);
  return object;
}
}  // namespace

SceneObject* ResolveObjectPath(const ObjectScope& scope, std::string_view path, std::string& problem) {
  if (path.empty()) {
    problem = "empty object path";
    return nullptr;
  }
  const std::vector<std::string_view> names = SplitPath(path);
  using Root = std::pair<std::string, SceneObject*>;
  SceneObject* root = PickUnique(
      scope.roots, names[0], [](const Root& r) -> const std::string& { return r.first; },
      [](const Root& r) { return r.second; }, "at the top of this file", path, problem);
  return root ? WalkChildren(root, names, 1, path, problem) : nullptr;
}

SceneObject* ResolveChildPath(SceneObject& from, std::string_view path, std::string& problem) {
  if (path.empty()) {
    problem = "empty object path";
    return nullptr;
  }
  // Begins at name 0 because `from` itself is not part of the path, whereas a scope's root has
  // already used up name 0.
  return WalkChildren(&from, SplitPath(path), 0, path, problem);
}

}  // namespace platform
