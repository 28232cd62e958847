/*
 * Turns scene and template descriptions into objects and components, and queues their field values
 * instead of reading them at once. Objects are built recursively: a description with a "template"
 * key first expands that template's document in place under a scope of its own, then lays the
 * instance's keys over the result. The second pass walks the queue in order, so a later entry for
 * the same component overrides an earlier one. Queue entries hold plain pointers into the JSON
 * documents, scopes and components, all of which must stay alive and in place until that pass has
 * run.
 */
#include "platform/content/SceneBuilder.h"

#include <algorithm>
#include <optional>

#include "platform/content/ContentError.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/ContentPath.h"
#include "platform/content/FieldContext.h"
#include "platform/content/JsonFile.h"
#include "platform/core/ComponentType.h"
#include "platform/core/World.h"

namespace platform {

namespace {
[[noreturn]] void Fail(const Where& where, const std::string& message) { throw ContentError(where.Describe(message)); }

std::string JoinPath(const std::string& parent, const std::string& name) {
  return parent.empty() ? name : parent + "/" + name;
}

void CheckObjectName(const std::string& name, const Where& where) {
  if (name.empty()) Fail(where, "an object needs a \"name\"");
  if (name.find('/') != std::string::npos)
    Fail(where, "object name \"" + name + "\" contains \"/\", which separates the names of a path");
}

const std::vector<std::string_view> kObjectKeys = {
    "name", "tag", "active", "position", "rotation", "scale", "keepAcrossLoads", "components", "children"};
const std::vector<std::string_view> kInstanceKeys = {
    "template", "name",       "tag",    "active",    "position", "rotation",
    "scale",    "keepAcrossLoads", "fields", "components", "children"};
}  // namespace

// With a null `world`, `holder` must be given, because NewObject then stores every object there.
SceneBuilder::SceneBuilder(ContentLibrary& library, World* world, std::vector<std::unique_ptr<SceneObject>>* holder)
    : _library(library), _world(world), _holder(holder) {}

void SceneBuilder::AddScene(const nlohmann::json& document, const std::string& relPath) {
  const Where where{_library.Display(relPath)};
  RequireKnownKeys(document, {"objects"}, where, "a scene {\"objects\": [...]}");
  if (!document.contains("objects") || !document["objects"].is_array())
    Fail(where, "a scene needs a list \"objects\"");
  // The roots are filled in one by one as the loop runs, so a path from an earlier object to a
  // later one resolves only once the whole list is built.
  ObjectScope& scope = _scopes.emplace_back();
  for (const nlohmann::json& description : document["objects"]) {
    SceneObject* object = BuildObject(description, nullptr, where.file, "", scope, "", true);
    scope.roots.emplace_back(object->name, object);
  }
}

SceneObject* SceneBuilder::AddTemplate(const std::string& templateName) {
  return Expand(templateName, nullptr, Where{_library.Display(ContentLibrary::TemplateFile(templateName))});
}

// Builds a fresh copy of the template's root below `parent`, or as a top-level object when that is
// null. `where` is the place that asked for the template, so a bad reference or a cycle is
// reported there, while faults inside the template name its own file.
SceneObject* SceneBuilder::Expand(const std::string& templateName, SceneObject* parent, const Where& where) {
  const nlohmann::json* document = nullptr;
  try {
    document = &_library.TemplateDocument(templateName);
  } catch (const BadReference& e) {
    Fail(where, e.reason());
  }
  // The list holds the chain from the outermost template inwards. If A holds B and B holds A, it
  // is [A, B] when A comes up again, and the build stops here instead of recursing forever. Two
  // instances side by side are fine, because the first is popped before the second starts.
  if (std::find(_expanding.begin(), _expanding.end(), templateName) != _expanding.end())
    Fail(where, "template \"" + templateName + "\" holds an instance of itself");
  _expanding.push_back(templateName);
  ObjectScope& scope = _scopes.emplace_back();
  scope.templateName = templateName;
  const std::string file = _library.Display(ContentLibrary::TemplateFile(templateName));
  // The parent path restarts at "" because places are named relative to this file, and the final
  // false makes "keepAcrossLoads": true an error inside a template.
  SceneObject* root = BuildObject(*document, parent, file, "", scope, LastSegment(templateName), false);
  scope.roots = {{root->name, root}};
  _expanding.pop_back();
  return root;
}

SceneObject* SceneBuilder::BuildObject(const nlohmann::json& description, SceneObject* parent, const std::string& file,
                                       const std::string& parentPath, ObjectScope& scope,
                                       const std::string& defaultName, bool topOfScene) {
  Where where{file, parentPath};
  if (!description.is_object()) Fail(where, "expected an object description {\"name\", ...}, got " + ShownJson(description));
  if (description.contains("template"))
    return BuildInstance(description, parent, file, parentPath, scope, defaultName, topOfScene);
  std::string name = defaultName;
  // The name is read before the key check so that later faults can show the object's full path.
  if (description.contains("name"))
    FieldContext(_library, nullptr, where.WithKey("name")).Read(description["name"], name);
  CheckObjectName(name, where);
  where.object = JoinPath(parentPath, name);
  RequireKnownKeys(description, kObjectKeys, where, "an object description");
  SceneObject* object = NewObject(name, parent);
  ApplyCommonKeys(description, *object, where, topOfScene);
  if (description.contains("components")) BuildComponents(description["components"], *object, where, scope);
  if (description.contains("children")) BuildChildren(description["children"], *object, where, scope);
  return object;
}

// The template is expanded first and the instance's own keys are applied on top. Overrides come
// before "components" and "children", so they can only reach what the template made, not what this
// instance adds.
SceneObject* SceneBuilder::BuildInstance(const nlohmann::json& description, SceneObject* parent,
                                         const std::string& file, const std::string& parentPath, ObjectScope& scope,
                                         const std::string& defaultName, bool topOfScene) {
  Where where{file, parentPath};
  std::string templateName, name = defaultName;
  FieldContext(_library, nullptr, where.WithKey("template")).Read(description["template"], templateName);
  if (description.contains("name"))
    FieldContext(_library, nullptr, where.WithKey("name")).Read(description["name"], name);
  where.object = JoinPath(parentPath, name.empty() ? LastSegment(templateName) : name);
  RequireKnownKeys(description, kInstanceKeys, where, "a template instance");
  SceneObject* object = Expand(templateName, parent, where.WithKey("template"));
  // Without a name of its own the copy keeps the root name from the template file, which itself
  // falls back to the last segment of the template's name. The place is then rebuilt, since the
  // final name may differ from the provisional one used above.
  if (!name.empty()) object->name = name;
  CheckObjectName(object->name, where);
  where.object = JoinPath(parentPath, object->name);
  ApplyCommonKeys(description, *object, where, topOfScene);
  if (description.contains("fields")) OverrideFields(description["fields"], *object, where, scope);
  if (description.contains("components")) BuildComponents(description["components"], *object, where, scope);
  if (description.contains("children")) BuildChildren(description["children"], *object, where, scope);
  return object;
}

SceneObject* SceneBuilder::NewObject(const std::string& name, SceneObject* parent) {
  SceneObject* object = nullptr;
  if (_world) {
    object = _world->CreateObject(name, parent);
  } else {
    // The holder owns the object; since it stores unique_ptrs, the raw pointers handed out stay
    // valid when the vector grows.
    _holder->push_back(std::make_unique<SceneObject>(nullptr, name));
    object = _holder->back().get();
    if (parent) object->SetParent(parent);
  }
  if (!parent) _topLevel.push_back(object);
  return object;
}

void SceneBuilder::ApplyCommonKeys(const nlohmann::json& description, SceneObject& object, const Where& where,
                                   bool topOfScene) {
  // An absent key leaves the value alone, so an instance that gives only "position" keeps the
  // rotation and scale its template set.
  auto read = [&](const char* key, auto& out) {
    if (description.contains(key)) FieldContext(_library, nullptr, where.WithKey(key)).Read(description[key], out);
  };
  read("tag", object.tag);
  bool active = object.activeSelf();
  read("active", active);
  object.SetActive(active);  // no callbacks: the load is still open, or the object is a template
  Transform& transform = object.transform();
  read("position", transform.localPosition);
  read("rotation", transform.localEulerAngles);
  read("scale", transform.localScale);
  bool keep = false;
  read("keepAcrossLoads", keep);
  if (!keep) return;
  // A false value is accepted anywhere; true is refused below the top level even without a world,
  // so a scene checked without being run fails in the same way.
  if (!topOfScene) Fail(where.WithKey("keepAcrossLoads"), "only top-level objects of a scene can be kept across loads");
  if (_world) _world->KeepAcrossLoads(&object);
}

void SceneBuilder::BuildComponents(const nlohmann::json& list, SceneObject& object, const Where& where,
                                   const ObjectScope& scope) {
  if (!list.is_array()) Fail(where.WithKey("components"), "expected a list of components, got " + ShownJson(list));
  for (const nlohmann::json& description : list) {
    RequireKnownKeys(description, {"type", "enabled", "fields"}, where, "a component {\"type\", \"enabled\", \"fields\"}");
    if (!description.contains("type")) Fail(where, "a component needs a \"type\"");
    std::string type;
    FieldContext(_library, nullptr, where.WithKey("type")).Read(description["type"], type);
    const ComponentType* componentType = ComponentTypes::Find(type);
    if (!componentType || !componentType->create) Fail(where, "unknown component type \"" + type + "\"");
    Where at = where;
    at.component = type;
    std::unique_ptr<Component> component = componentType->create();
    bool enabled = true;
    if (description.contains("enabled"))
      FieldContext(_library, nullptr, at.WithKey("enabled")).Read(description["enabled"], enabled);
    component->SetEnabled(enabled);  // not yet created: only the flag changes
    Component* added = object.AddComponent(std::move(component));
    const TypeTable* table = TypeTables::Find(type);
    if (!description.contains("fields")) {
      // Read with no fields all the same, so that the rules of its fields hold for the defaults.
      static const nlohmann::json kNoFields = nlohmann::json::object();
      // The queue stores an address, so the empty object is static and outlives this call.
      if (table) _pending.push_back({added, table, &kNoFields, &scope, at});
      continue;
    }
    if (!table) Fail(at, "this component type has no fields content may set");
    _pending.push_back({added, table, &description["fields"], &scope, at});
  }
}

void SceneBuilder::BuildChildren(const nlohmann::json& list, SceneObject& object, const Where& where,
                                 ObjectScope& scope) {
  if (!list.is_array()) Fail(where.WithKey("children"), "expected a list of objects, got " + ShownJson(list));
  for (const nlohmann::json& description : list)
    BuildObject(description, &object, where.file, where.object, scope, "", false);
}

void SceneBuilder::OverrideFields(const nlohmann::json& overrides, SceneObject& instance, const Where& where,
                                  const ObjectScope& scope) {
  if (!overrides.is_object())
    Fail(where.WithKey("fields"), "expected {\"ComponentType\": {...}} or {\"Child/Path:ComponentType\": {...}}");
  for (const auto& [key, fields] : overrides.items()) {
    // "Type" overrides a component of the instance's root, "Child/Path:Type" one further down.
    const size_t colon = key.rfind(':');
    // The last colon splits the key: "Body/Eyes:Blink" gives the path "Body/Eyes" and the type
    // "Blink", while a key without a colon aims at the instance itself.
    const std::string childPath = colon == std::string::npos ? "" : key.substr(0, colon);
    const std::string type = colon == std::string::npos ? key : key.substr(colon + 1);
    SceneObject* target = &instance;
    Where at = where;
    if (!childPath.empty()) {
      std::string problem;
      target = ResolveChildPath(instance, childPath, problem);
      if (!target) Fail(where.WithKey("fields"), problem);
      at.object += "/" + childPath;
    }
    at.component = type;
    Component* component = nullptr;
    // With several components of one type on the object, the first is the one overridden.
    for (const auto& c : target->components())
      if (c->TypeName() == type) {
        component = c.get();
        break;
      }
    if (!component) Fail(at, "the object has no component of this type to override");
    const TypeTable* table = TypeTables::Find(type);
    if (!table) Fail(at, "this component type has no fields content may set");
    // The template's own entry for this component is already in the queue, so this one is read
    // after it and replaces just the fields it names.
    _pending.push_back({component, table, &fields, &scope, at});
  }
}

namespace {
// An object counts as active only if every ancestor is too, so one closed panel hides all that
// lies under it.
bool StartsActive(const SceneObject& object) {
  for (const SceneObject* o = &object; o; o = o->parent())
    if (!o->activeSelf()) return false;
  return true;
}
}  // namespace

void SceneBuilder::ReadFields() {
  // Reading may build templates and data assets (each with a builder of its own), never more
  // objects of this file; indices keep the walk safe all the same.
  for (size_t i = 0; i < _pending.size(); ++i) {
    const PendingFields& pending = _pending[i];
    std::optional<PictureUse::Hidden> hidden;
    // Pictures named while this entry is read are then filed as needed later. The flags are final
    // by now: an instance that sets "active" over its template did so in the first pass. The
    // marker ends with this turn of the loop, so it does not carry over to the next component.
    if (!StartsActive(pending.component->gameObject())) hidden.emplace(_library.Pictures());
    // The field table casts to the component's own type, which is the most derived object.
    platform::ReadFields(*pending.table, dynamic_cast<void*>(pending.component), *pending.fields, _library,
                         pending.scope, pending.where);
  }
}

}  // namespace platform
