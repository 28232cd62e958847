#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/content/ObjectScope.h"
#include "platform/content/Where.h"

namespace platform {

class Component;
class ContentLibrary;
class SceneObject;
class World;
struct TypeTable;

// Builds the objects one content file describes, in two passes: first every object and
// component (template instances expanded in place), then every field, so that references may
// point forward. Objects go into a world (a scene load, whose lifecycle the caller's open load
// holds back) or, with no world, into `holder` as templates (template files, and scenes checked
// without being run).
class SceneBuilder {
 public:
  SceneBuilder(ContentLibrary& library, World* world, std::vector<std::unique_ptr<SceneObject>>* holder);

  // Pass one for a scene file {"objects": [...]}.
  void AddScene(const nlohmann::json& document, const std::string& relPath);
  // Pass one for a template file (one object description); returns the template's root.
  SceneObject* AddTemplate(const std::string& templateName);
  // Pass two: reads every field named so far.
  void ReadFields();

  // The top-level objects built so far, for the caller to take down when building failed.
  const std::vector<SceneObject*>& TopLevelObjects() const { return _topLevel; }

 private:
  struct PendingFields {
    Component* component;
    const TypeTable* table;
    const nlohmann::json* fields;
    const ObjectScope* scope;
    Where where;
  };

  SceneObject* BuildObject(const nlohmann::json& description, SceneObject* parent, const std::string& file,
                           const std::string& parentPath, ObjectScope& scope, const std::string& defaultName,
                           bool topOfScene);
  SceneObject* BuildInstance(const nlohmann::json& description, SceneObject* parent, const std::string& file,
                             const std::string& parentPath, ObjectScope& scope, const std::string& defaultName,
                             bool topOfScene);
  SceneObject* Expand(const std::string& templateName, SceneObject* parent, const Where& where);
  SceneObject* NewObject(const std::string& name, SceneObject* parent);
  // Tag, active flag, transform and keep-across-loads, shared by objects and template instances.
  void ApplyCommonKeys(const nlohmann::json& description, SceneObject& object, const Where& where, bool topOfScene);
  void BuildComponents(const nlohmann::json& list, SceneObject& object, const Where& where, const ObjectScope& scope);
  void BuildChildren(const nlohmann::json& list, SceneObject& object, const Where& where, ObjectScope& scope);
  void OverrideFields(const nlohmann::json& overrides, SceneObject& instance, const Where& where,
                      const ObjectScope& scope);

  ContentLibrary& _library;
  World* _world;
  std::vector<std::unique_ptr<SceneObject>>* _holder;
  std::deque<ObjectScope> _scopes;  // stable addresses: pending fields point at them
  std::vector<PendingFields> _pending;
  std::vector<std::string> _expanding;  // templates being expanded, to catch one that holds itself
  std::vector<SceneObject*> _topLevel;
};

}  // namespace platform
