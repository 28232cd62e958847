/*
 * Keeps one table of fields and methods for each registered type name, and uses the tables to read
 * action lists from JSON and to run them. Registration fills a table through Add. Reading a list
 * looks up each component type and method by name and checks the argument; Invoke repeats that
 * lookup and calls the method on the target's component. Types must therefore be registered before
 * content that names them is read.
 */
#include "platform/content/TypeTable.h"

#include <map>

namespace platform {

namespace {
// Built on first use, because types register from static initialisers in other .cpp files, whose
// order is not fixed. std::less<> lets Find search by string_view without making a string.
std::map<std::string, std::unique_ptr<TypeTable>, std::less<>>& Tables() {
  static std::map<std::string, std::unique_ptr<TypeTable>, std::less<>> tables;
  return tables;
}

// The two hex digits at `at` as 0..1: "80" is 128 / 255, about 0.502. The caller checks the digits
// first, since std::stoi throws when it finds none.
float HexByte(const std::string& s, size_t at) { return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f; }
}  // namespace

TypeTable& TypeTables::Add(const std::string& name) {
  auto& slot = Tables()[name];
  // A repeated name gets the table already there, so pointers to it stay valid.
  if (slot) ComponentTypes::NoteDuplicate(name);  // two types, or a type and a data asset
  if (!slot) slot = std::make_unique<TypeTable>();
  slot->name = name;
  return *slot;
}

const TypeTable* TypeTables::Find(std::string_view name) {
  auto it = Tables().find(name);
  return it == Tables().end() ? nullptr : it->second.get();
}

const FieldInfo* TypeTable::FindField(std::string_view field) const {
  for (const FieldInfo& f : fields)
    if (f.name == field) return &f;
  return nullptr;
}

const MethodInfo* TypeTable::FindMethod(std::string_view method) const {
  for (const MethodInfo& m : methods)
    if (m.name == method) return &m;
  return nullptr;
}

void FieldCodec<Color>::Read(const nlohmann::json& v, Color& out, LoadContext& c) {
  if (v.is_string()) {
    const std::string s = v.get<std::string>();
    const bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                     s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!hex) c.Fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\", got " + ShownJson(v));
    // Fail does not return, so the digits are good here: "#ff8000" gives 1, 0.502, 0 and, without
    // a fourth pair, alpha 1.
    out = {HexByte(s, 1), HexByte(s, 3), HexByte(s, 5), s.size() == 9 ? HexByte(s, 7) : 1.0f};
    return;
  }
  field_detail::Expect(v.is_array() && (v.size() == 3 || v.size() == 4), "a colour [r, g, b, a]", v, c);
  out = {field_detail::ReadNumber(v[0], c), field_detail::ReadNumber(v[1], c), field_detail::ReadNumber(v[2], c),
         v.size() == 4 ? field_detail::ReadNumber(v[3], c) : 1.0f};
}

void FieldCodec<ActionList>::Read(const nlohmann::json& v, ActionList& out, LoadContext& c) {
  field_detail::Expect(v.is_array(), "a list of actions", v, c);
  out.clear();
  for (const nlohmann::json& item : v) {
    field_detail::Expect(item.is_object() && item.contains("target") && item.contains("component") &&
                             item.contains("method"),
                         "an action {\"target\", \"component\", \"method\", \"argument\"}", item, c);
    Action action;
    action.target = c.ResolveObject(item["target"]);
    FieldCodec<std::string>::Read(item["component"], action.component, c);
    FieldCodec<std::string>::Read(item["method"], action.method, c);
    action.argument = item.value("argument", nlohmann::json());
    // Unknown names fail here, while the place in the content can still be reported; Invoke just
    // skips them.
    const TypeTable* type = TypeTables::Find(action.component);
    if (!type || !type->isComponent) c.Fail("action names unknown component type \"" + action.component + "\"");
    const MethodInfo* method = type->FindMethod(action.method);
    if (!method) c.Fail("component type " + action.component + " has no method \"" + action.method + "\" for actions");
    method->check(action.argument, c);
    if (method->takesObject && !action.argument.is_null()) action.objectArgument = c.ResolveObject(action.argument);
    out.push_back(std::move(action));
  }
}

void Invoke(const ActionList& actions) {
  // Copied: an action may change the list's owner (a button that deactivates its own screen).
  const ActionList copy = actions;
  for (const Action& action : copy) {
    if (!action.target) continue;
    const TypeTable* type = TypeTables::Find(action.component);
    const MethodInfo* method = type ? type->FindMethod(action.method) : nullptr;
    if (!method) continue;
    for (const auto& component : action.target->components()) {
      if (component->TypeName() != action.component) continue;
      // The method table casts to the component's own type, which is the most derived object.
      void* self = dynamic_cast<void*>(component.get());
      if (method->takesObject)
        method->invokeWithObject(self, action.objectArgument);
      else
        method->invoke(self, action.argument);
      // Only the first component of that type is called. Leaving the loop also avoids walking on
      // through a component list the method may have changed.
      break;
    }
  }
}

}  // namespace platform
