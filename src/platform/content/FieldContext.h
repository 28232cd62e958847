#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/content/ObjectScope.h"
#include "platform/content/TypeTable.h"
#include "platform/content/Where.h"

namespace platform {

class ContentLibrary;

// The loader's side of a field decoder: names are looked up in the content library, object
// paths in the scope of the file being read (none for data assets and sidecars, which may only
// refer to templates), and every fault becomes a ContentError naming the place being read.
class FieldContext final : public LoadContext {
 public:
  FieldContext(ContentLibrary& library, const ObjectScope* scope, Where where);

  SceneObject* ResolveObject(const nlohmann::json& reference) override;
  const Sprite* FindSprite(const std::string& name) override;
  const AudioClip* FindSound(const std::string& name) override;
  const Font* FindFont(const std::string& name) override;
  DataAsset* FindData(const std::string& name) override;
  [[noreturn]] void Fail(const std::string& message) override;

  // Reads one value with the decoder of its type.
  template <class F>
  void Read(const nlohmann::json& value, F& out) {
    Guard([&] { FieldCodec<F>::Read(value, out, *this); });
  }
  void ReadField(const FieldInfo& field, void* object, const nlohmann::json& value) {
    Guard([&] { field.read(object, value, *this); });
  }

 private:
  // A value of the wrong JSON kind that a decoder did not check is still this field's fault.
  template <class Fn>
  void Guard(Fn&& read) {
    try {
      read();
    } catch (const nlohmann::json::exception& e) {
      FailWithJsonError(e);
    }
  }
  [[noreturn]] void FailWithJsonError(const nlohmann::json::exception& e);

  ContentLibrary& _library;
  const ObjectScope* _scope;
  Where _where;
};

// Sets the fields `fields` names ({"_speed": 3, ...}) on a component or data asset of the type
// `table` describes, then checks every field that has a rule of its own (set now or not).
void ReadFields(const TypeTable& table, void* object, const nlohmann::json& fields, ContentLibrary& library,
                const ObjectScope* scope, const Where& where);

// Checks that a description is a JSON object using only the keys a reader knows; a misspelt key
// would otherwise be a silent default.
void RequireKnownKeys(const nlohmann::json& description, const std::vector<std::string_view>& known,
                      const Where& where, std::string_view what);

}  // namespace platform
