#pragma once
// The machinery behind TypeTable.h; include that header instead.
#include <cfloat>
#include <climits>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/content/ActionList.h"
#include "platform/content/Assets.h"
#include "platform/content/DataAsset.h"
#include "platform/content/JsonFile.h"
#include "platform/core/ComponentType.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"

namespace platform {

// What a field decoder may ask of the loader. Fail throws a ContentError that the loader
// completes with the file, object, component and field being read.
class LoadContext {
 public:
  virtual ~LoadContext() = default;
  virtual SceneObject* ResolveObject(const nlohmann::json& reference) = 0;  // never null
  virtual const Sprite* FindSprite(const std::string& name) = 0;            // never null
  virtual const AudioClip* FindSound(const std::string& name) = 0;
  virtual const Font* FindFont(const std::string& name) = 0;
  virtual DataAsset* FindData(const std::string& name) = 0;
  [[noreturn]] virtual void Fail(const std::string& message) = 0;
};

struct FieldInfo {
  std::string name;
  std::function<void(void* object, const nlohmann::json& value, LoadContext& context)> read;
  std::function<void(void* object, const ReferenceRemapper& map)> remap;  // empty for plain values
  // A rule the value must keep beyond its type, checked whenever the object's fields have been
  // read, also when content left this field at its default; empty when there is none.
  std::function<void(const void* object, LoadContext& context)> check;
};

struct MethodInfo {
  std::string name;
  bool takesArgument = false;
  // Checks an argument at load time; throws through Fail when it cannot be used.
  std::function<void(const nlohmann::json& argument, LoadContext& context)> check;
  std::function<void(void* object, const nlohmann::json& argument)> invoke;
  // Methods taking a SceneObject*: the reader resolves the argument as an object reference.
  bool takesObject = false;
  std::function<void(void* object, SceneObject* argument)> invokeWithObject;
};

struct TypeTable {
  std::string name;
  bool isComponent = false;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  std::function<std::unique_ptr<DataAsset>()> createData;  // data assets only

  const FieldInfo* FindField(std::string_view field) const;
  const MethodInfo* FindMethod(std::string_view method) const;
};

class TypeTables {
 public:
  static TypeTable& Add(const std::string& name);
  static const TypeTable* Find(std::string_view name);
};

// ---- Field decoders, one per supported type ----

template <class F, class = void>
struct FieldCodec;

template <class F>
concept Remappable = requires(F& f, const ReferenceRemapper& m) { FieldCodec<F>::Remap(f, m); };

namespace field_detail {
inline const char* JsonKind(const nlohmann::json& v) { return v.type_name(); }
inline void Expect(bool ok, const char* what, const nlohmann::json& v, LoadContext& c) {
  if (!ok) c.Fail(std::string("expected ") + what + ", got " + JsonKind(v) + " " + ShownJson(v));
}
// Every float the game reads is finite: an infinity or a NaN would reach physics and drawing.
inline float ReadNumber(const nlohmann::json& v, LoadContext& c) {
  Expect(v.is_number(), "a number", v, c);
  const double value = v.get<double>();
  if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) c.Fail("number " + ShownJson(v) + " is out of range");
  return static_cast<float>(value);
}
// A whole number that fits an int; anything else fails through the context.
inline int ReadInt(const nlohmann::json& v, LoadContext& c) {
  Expect(v.is_number_integer(), "an integer", v, c);
  const bool fits = v.is_number_unsigned() ? v.get<unsigned long long>() <= unsigned(INT_MAX)
                                           : v.get<long long>() >= INT_MIN && v.get<long long>() <= INT_MAX;
  if (!fits) c.Fail("integer " + ShownJson(v) + " is out of range");
  return v.get<int>();
}
}  // namespace field_detail

template <>
struct FieldCodec<int> {
  static void Read(const nlohmann::json& v, int& out, LoadContext& c) {
    out = field_detail::ReadInt(v, c);
  }
};
template <>
struct FieldCodec<float> {
  static void Read(const nlohmann::json& v, float& out, LoadContext& c) { out = field_detail::ReadNumber(v, c); }
};
template <>
struct FieldCodec<bool> {
  static void Read(const nlohmann::json& v, bool& out, LoadContext& c) {
    field_detail::Expect(v.is_boolean(), "true or false", v, c);
    out = v.get<bool>();
  }
};
template <>
struct FieldCodec<std::string> {
  static void Read(const nlohmann::json& v, std::string& out, LoadContext& c) {
    field_detail::Expect(v.is_string(), "a string", v, c);
    out = v.get<std::string>();
  }
};
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void Read(const nlohmann::json& v, E& out, LoadContext& c) {
    const EnumNames::Table* table = EnumNames::Find(typeid(E));
    if (v.is_number_integer()) {
      const int n = field_detail::ReadInt(v, c);
      bool known = !table;
      if (table)
        for (const auto& [number, name] : *table) known = known || number == n;
      if (!known) c.Fail("no value " + std::to_string(n) + " in this enumeration");
      out = static_cast<E>(n);
      return;
    }
    field_detail::Expect(v.is_string() && table, "an enumeration name or number", v, c);
    auto number = EnumNames::Parse(*table, v.get<std::string>());
    if (!number) c.Fail("unknown enumeration name " + ShownJson(v));
    out = static_cast<E>(*number);
  }
};
template <>
struct FieldCodec<Vec2> {
  static void Read(const nlohmann::json& v, Vec2& out, LoadContext& c) {
    field_detail::Expect(v.is_array() && v.size() == 2, "[x, y]", v, c);
    out = {field_detail::ReadNumber(v[0], c), field_detail::ReadNumber(v[1], c)};
  }
};
template <>
struct FieldCodec<Vec3> {
  static void Read(const nlohmann::json& v, Vec3& out, LoadContext& c) {
    field_detail::Expect(v.is_array() && (v.size() == 2 || v.size() == 3), "[x, y, z]", v, c);
    out = {field_detail::ReadNumber(v[0], c), field_detail::ReadNumber(v[1], c),
           v.size() == 3 ? field_detail::ReadNumber(v[2], c) : 0.0f};
  }
};
template <>
struct FieldCodec<Color> {
  // [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
  static void Read(const nlohmann::json& v, Color& out, LoadContext& c);
};
template <>
struct FieldCodec<SceneObject*> {
  static void Read(const nlohmann::json& v, SceneObject*& out, LoadContext& c) {
    out = v.is_null() ? nullptr : c.ResolveObject(v);
  }
  static void Remap(SceneObject*& f, const ReferenceRemapper& m) { f = m.Map(f); }
};
template <class T>
struct FieldCodec<T*, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static void Read(const nlohmann::json& v, T*& out, LoadContext& c) {
    if (v.is_null()) {
      out = nullptr;
      return;
    }
    SceneObject* object = c.ResolveObject(v);
    out = object->GetComponent<T>();
    if (!out) {
      const ComponentType* type = ComponentTypes::Find(typeid(T));
      c.Fail("object \"" + object->name + "\" has no " + (type ? type->name : std::string("such")) + " component");
    }
  }
  static void Remap(T*& f, const ReferenceRemapper& m) { f = static_cast<T*>(m.Map(static_cast<Component*>(f))); }
};
template <class T>
struct FieldCodec<T*, std::enable_if_t<std::is_base_of_v<DataAsset, T>>> {
  static void Read(const nlohmann::json& v, T*& out, LoadContext& c) {
    field_detail::Expect(v.is_string(), "a data asset name", v, c);
    out = dynamic_cast<T*>(c.FindData(v.get<std::string>()));
    if (!out) c.Fail("data asset " + ShownJson(v) + " is not of the needed type");
  }
};
template <>
struct FieldCodec<const Sprite*> {
  static void Read(const nlohmann::json& v, const Sprite*& out, LoadContext& c) {
    if (v.is_null()) {
      out = nullptr;
      return;
    }
    field_detail::Expect(v.is_string(), "a sprite file name", v, c);
    out = c.FindSprite(v.get<std::string>());
  }
};
template <>
struct FieldCodec<const AudioClip*> {
  static void Read(const nlohmann::json& v, const AudioClip*& out, LoadContext& c) {
    field_detail::Expect(v.is_string(), "a sound file name", v, c);
    out = c.FindSound(v.get<std::string>());
  }
};
template <>
struct FieldCodec<const Font*> {
  static void Read(const nlohmann::json& v, const Font*& out, LoadContext& c) {
    field_detail::Expect(v.is_string(), "a font file name", v, c);
    out = c.FindFont(v.get<std::string>());
  }
};
template <>
struct FieldCodec<ActionList> {
  static void Read(const nlohmann::json& v, ActionList& out, LoadContext& c);
  static void Remap(ActionList& f, const ReferenceRemapper& m) {
    for (Action& a : f) {
      a.target = m.Map(a.target);
      a.objectArgument = m.Map(a.objectArgument);
    }
  }
};
template <class F>
struct FieldCodec<std::vector<F>> {
  static void Read(const nlohmann::json& v, std::vector<F>& out, LoadContext& c) {
    field_detail::Expect(v.is_array(), "a list", v, c);
    out.assign(v.size(), F{});
    for (size_t i = 0; i < v.size(); ++i) FieldCodec<F>::Read(v[i], out[i], c);
  }
  static void Remap(std::vector<F>& f, const ReferenceRemapper& m)
    requires Remappable<F>
  {
    for (F& item : f) FieldCodec<F>::Remap(item, m);
  }
};

// ---- Method adapters for action lists ----

namespace method_detail {
template <class A>
A Convert(const nlohmann::json& argument) {
  using V = std::remove_cvref_t<A>;
  if constexpr (std::is_enum_v<V>) {
    if (argument.is_string()) {
      if (const EnumNames::Table* table = EnumNames::Find(typeid(V)))
        if (auto n = EnumNames::Parse(*table, argument.get<std::string>())) return static_cast<V>(*n);
    }
    return static_cast<V>(argument.get<int>());
  } else {
    return argument.get<V>();
  }
}
}  // namespace method_detail

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeTable& table) : _table(table) {}

  template <class F>
  TypeBuilder& Field(std::string name, F T::*member) {
    FieldInfo info;
    info.name = std::move(name);
    info.read = [member](void* o, const nlohmann::json& v, LoadContext& c) {
      FieldCodec<F>::Read(v, static_cast<T*>(o)->*member, c);
    };
    if constexpr (Remappable<F>)
      info.remap = [member](void* o, const ReferenceRemapper& m) { FieldCodec<F>::Remap(static_cast<T*>(o)->*member, m); };
    _table.fields.push_back(std::move(info));
    return *this;
  }
  // A field whose value must also pass a check of its own (FieldChecks.h has the common ones);
  // `check` fails through the context, so the message names the place like any other content
  // fault. It runs once the object's fields are read, on the default too when content sets none.
  template <class F>
  TypeBuilder& Field(std::string name, F T::*member, void (*check)(const F& value, LoadContext& context)) {
    Field(std::move(name), member);
    _table.fields.back().check = [member, check](const void* o, LoadContext& c) {
      check(static_cast<const T*>(o)->*member, c);
    };
    return *this;
  }

  TypeBuilder& Method(std::string name, void (T::*method)()) {
    MethodInfo info;
    info.name = std::move(name);
    info.check = [](const nlohmann::json& a, LoadContext& c) {
      if (!a.is_null()) c.Fail("this method takes no argument");
    };
    info.invoke = [method](void* o, const nlohmann::json&) { (static_cast<T*>(o)->*method)(); };
    _table.methods.push_back(std::move(info));
    return *this;
  }

  TypeBuilder& Method(std::string name, void (T::*method)(SceneObject*)) {
    MethodInfo info;
    info.name = std::move(name);
    info.takesArgument = true;
    info.takesObject = true;
    info.check = [](const nlohmann::json&, LoadContext&) {};  // resolving the reference checks it
    info.invoke = [](void*, const nlohmann::json&) {};
    info.invokeWithObject = [method](void* o, SceneObject* argument) { (static_cast<T*>(o)->*method)(argument); };
    _table.methods.push_back(std::move(info));
    return *this;
  }

  template <class A>
  TypeBuilder& Method(std::string name, void (T::*method)(A)) {
    MethodInfo info;
    info.name = std::move(name);
    info.takesArgument = true;
    // The argument is read as a field of the method's type would be, so it is checked as
    // strictly (a whole number in range for an int, a finite number for a float).
    info.check = [](const nlohmann::json& a, LoadContext& c) {
      std::remove_cvref_t<A> value{};
      FieldCodec<std::remove_cvref_t<A>>::Read(a, value, c);
    };
    info.invoke = [method](void* o, const nlohmann::json& a) { (static_cast<T*>(o)->*method)(method_detail::Convert<A>(a)); };
    _table.methods.push_back(std::move(info));
    return *this;
  }

 private:
  TypeTable& _table;
};

template <class T>
bool RegisterComponentType(const std::string& name, void (*describe)(TypeBuilder<T>&)) {
  TypeTable& table = TypeTables::Add(name);
  table.isComponent = true;
  TypeBuilder<T> builder(table);
  describe(builder);
  ComponentType& type = ComponentTypes::Register<T>(name);
  const TypeTable* described = &table;
  type.remapReferences = [described](Component& c, const ReferenceRemapper& m) {
    for (const FieldInfo& f : described->fields)
      if (f.remap) f.remap(static_cast<T*>(&c), m);
  };
  return true;
}

template <class T>
bool RegisterDataAssetType(const std::string& name, void (*describe)(TypeBuilder<T>&)) {
  TypeTable& table = TypeTables::Add(name);
  table.createData = [] { return std::unique_ptr<DataAsset>(new T()); };
  TypeBuilder<T> builder(table);
  describe(builder);
  return true;
}

}  // namespace platform
