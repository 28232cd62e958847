/*
 * Fills an object's fields from JSON through its type's table and ties faults to the place where
 * they were found. ReadFields gives each field its own FieldContext, whose Where carries the
 * field's name into the messages of Fail. Asset and template names go on to the ContentLibrary,
 * which may build another document and so enter ReadFields again before the first call is done.
 */
#include "platform/content/FieldContext.h"

#include <algorithm>

#include "platform/content/ContentError.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/JsonFile.h"

namespace platform {

FieldContext::FieldContext(ContentLibrary& library, const ObjectScope* scope, Where where)
    : _library(library), _scope(scope), _where(std::move(where)) {}

void FieldContext::Fail(const std::string& message) { throw ContentError(_where.Describe(message)); }

void FieldContext::FailWithJsonError(const nlohmann::json::exception& e) { Fail(JsonErrorText(e)); }

SceneObject* FieldContext::ResolveObject(const nlohmann::json& reference) {
  // "template" must be the only key; an object with anything beside it falls through to the error
  // about the expected form.
  if (reference.is_object() && reference.size() == 1 && reference.contains("template") &&
      reference["template"].is_string()) {
    const std::string name = reference["template"].get<std::string>();
    // A template naming itself means the tree being built, whose root is already in the scope, so
    // the library is not asked.
    if (_scope && _scope->templateName == name && !_scope->roots.empty()) return _scope->roots.front().second;
    try {
      // Templates are read-only patterns; a field holds one to spawn copies of it.
      return const_cast<SceneObject*>(_library.Template(name));
    } catch (const BadReference& e) {
      Fail(e.reason());
    }
  }
  if (!reference.is_string())
    Fail("expected an object path or {\"template\": name}, got " + std::string(reference.type_name()) + " " +
         ShownJson(reference));
  if (!_scope) Fail("only templates can be referred to here ({\"template\": name}), not " + ShownJson(reference));
  std::string problem;
  SceneObject* object = ResolveObjectPath(*_scope, reference.get<std::string>(), problem);
  if (!object) Fail(problem);
  return object;
}

namespace {
// Looks a name up in the library; a name that points at nothing is the current field's fault.
template <class Lookup>
auto LookUp(FieldContext& context, Lookup&& lookup) {
  // Only BadReference is turned into a fault of this field. Other content errors, such as a fault
  // inside the data asset that was named, pass through with the place they already carry.
  try {
    return lookup();
  } catch (const BadReference& e) {
    context.Fail(e.reason());
  }
}
}  // namespace

const Sprite* FieldContext::FindSprite(const std::string& name) {
  return LookUp(*this, [&] { return _library.FindSprite(name); });
}
const AudioClip* FieldContext::FindSound(const std::string& name) {
  return LookUp(*this, [&] { return _library.FindSound(name); });
}
const Font* FieldContext::FindFont(const std::string& name) {
  return LookUp(*this, [&] { return _library.FindFont(name); });
}
DataAsset* FieldContext::FindData(const std::string& name) {
  return LookUp(*this, [&] { return _library.FindData(name); });
}

// `object` must be the start of an object of the type `table` describes; it arrives as void*, so a
// mismatch cannot be noticed here.
void ReadFields(const TypeTable& table, void* object, const nlohmann::json& fields, ContentLibrary& library,
                const ObjectScope* scope, const Where& where) {
  if (!fields.is_object())
    throw ContentError(where.Describe("expected \"fields\" to be an object of field names and values, got " +
                                      ShownJson(fields)));
  for (const auto& [name, value] : fields.items()) {
    Where at = where;
    at.field = name;
    FieldContext context(library, scope, at);
    const FieldInfo* field = table.FindField(name);
    if (!field) context.Fail("unknown field (" + table.name + " has no field of that name)");
    context.ReadField(*field, object, value);
  }
  // This pass follows the table, not the JSON, so a field left out is checked with its default
  // value; that is how checks::Required catches a reference nobody wrote. It runs after all values
  // are read.
  for (const FieldInfo& field : table.fields) {
    if (!field.check) continue;
    Where at = where;
    at.field = field.name;
    FieldContext context(library, scope, at);
    field.check(object, context);
  }
}

// Refuses keys outside `known`, so that a misspelt "feilds" is an error and not silently ignored.
// It does not demand that the known keys are present: FindData tests for "type" itself.
void RequireKnownKeys(const nlohmann::json& description, const std::vector<std::string_view>& known,
                      const Where& where, std::string_view what) {
  if (!description.is_object())
    throw ContentError(where.Describe("expected " + std::string(what) + ", got " +
                                      std::string(description.type_name()) + " " + ShownJson(description)));
  for (const auto& [key, value] : description.items())
    if (std::find(known.begin(), known.end(), key) == known.end())
      throw ContentError(where.Describe("unknown key \"" + key + "\" in " + std::string(what)));
}

}  // namespace platform
