#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

class SceneObject;

// A content-authored list of calls a control makes when used: on `target`, the component of
// type `component`, its method `method` (registered in the type's method table), with an
// optional argument.
struct Action {
  SceneObject* target = nullptr;
  std::string component;
  std::string method;
  nlohmann::json argument;  // null when the method takes none
  // The argument of a method taking an object, resolved when the list is read (and pointed
  // at the copy when the list's object is spawned).
  SceneObject* objectArgument = nullptr;
};
using ActionList = std::vector<Action>;

// Runs each action in order on the first component of that type on its target.
void Invoke(const ActionList& actions);

}  // namespace platform
