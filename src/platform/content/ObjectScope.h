#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class SceneObject;

// The objects a file's object paths start from: the top-level objects of a scene, or the root of
// one copy of a template, known by the name its template file gives it whatever the copy is
// called ("Emoji/Face" inside the template stays right in a copy named "Emoji 3").
struct ObjectScope {
  std::vector<std::pair<std::string, SceneObject*>> roots;
  // For one copy of a template: its name. The template's references to itself
  // ({"template": name}) mean this copy, as they do in a spawned copy.
  std::string templateName;
};

// The object a path of names ("Canvas/Menu/PlayButton") leads to. Null, with the reason in
// `problem`, when the path leads nowhere or through two siblings of the same name.
SceneObject* ResolveObjectPath(const ObjectScope& scope, std::string_view path, std::string& problem);

// The same walk from an object down through its children ("Face/Eyes" below `from`).
SceneObject* ResolveChildPath(SceneObject& from, std::string_view path, std::string& problem);

}  // namespace platform
