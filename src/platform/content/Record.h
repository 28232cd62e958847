#pragma once
// Plain records as field values. A struct that derives from platform::Record and describes its
// fields the way a component does (a public static void Describe(TypeBuilder<T>&)) is read from a
// JSON object of those fields, and a list of records from a list of such objects:
//
//   struct Entry : platform::Record {
//     static void Describe(platform::TypeBuilder<Entry>& t) { t.Field("name", &Entry::name); }
//     std::string name;
//   };
//
// A key the record does not describe is a content error, as everywhere else.
#include <cstdlib>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/content/TypeTable.h"

namespace platform {

struct Record {};

namespace record_detail {

// The field table of a record type, built on first use.
template <class T>
const TypeTable& TableOf() {
  static const TypeTable table = [] {
    TypeTable t;
    t.name = typeid(T).name();
    TypeBuilder<T> builder(t);
    T::Describe(builder);
    return t;
  }();
  return table;
}

// Passes every lookup on and names the record's key in a fault, so that the message points at
// the entry being read.
class KeyContext final : public LoadContext {
 public:
  KeyContext(LoadContext& outer, std::string key) : _outer(outer), _key(std::move(key)) {}
  SceneObject* ResolveObject(const nlohmann::json& reference) override { return _outer.ResolveObject(reference); }
  const Sprite* FindSprite(const std::string& name) override { return _outer.FindSprite(name); }
  const AudioClip* FindSound(const std::string& name) override { return _outer.FindSound(name); }
  const Font* FindFont(const std::string& name) override { return _outer.FindFont(name); }
  DataAsset* FindData(const std::string& name) override { return _outer.FindData(name); }
  [[noreturn]] void Fail(const std::string& message) override {
    _outer.Fail("key \"" + _key + "\": " + message);
    std::abort();  // not reached: the outer context throws
  }

 private:
  LoadContext& _outer;
  std::string _key;
};

}  // namespace record_detail

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_base_of_v<Record, T>>> {
  static void Read(const nlohmann::json& v, T& out, LoadContext& c) {
    field_detail::Expect(v.is_object(), "an object of fields", v, c);
    const TypeTable& table = record_detail::TableOf<T>();
    out = T{};
    for (const auto& [key, value] : v.items()) {
      const FieldInfo* field = table.FindField(key);
      if (!field) c.Fail("unknown key \"" + key + "\"");
      record_detail::KeyContext inner(c, key);
      field->read(&out, value, inner);
    }
  }
  static void Remap(T& record, const ReferenceRemapper& m) {
    for (const FieldInfo& field : record_detail::TableOf<T>().fields)
      if (field.remap) field.remap(&record, m);
  }
};

}  // namespace platform
