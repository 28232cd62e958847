#pragma once
#include <vector>

#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"

// One spinning object of an ObjectsRotator.
struct ObjectsRotatorElements {
  platform::SceneObject* target = nullptr;
  platform::Vec3 speed{};  // degrees per second about the target's own x, y and z
};

// Spins a list of objects, each at its own speed, every physics step, so that they keep pace
// with the bodies around them.
class ObjectsRotator : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<ObjectsRotator>& t);

  void FixedUpdate() override;

 private:
  std::vector<ObjectsRotatorElements> _objects;
};

namespace platform {

// Content writes an element as {"target": object, "speed": [x, y, z]}.
template <>
struct FieldCodec<ObjectsRotatorElements> {
  static void Read(const nlohmann::json& v, ObjectsRotatorElements& out, LoadContext& c) {
    field_detail::Expect(v.is_object(), "{\"target\": object, \"speed\": [x, y, z]}", v, c);
    for (const auto& item : v.items())
      if (item.key() != "target" && item.key() != "speed") c.Fail("unknown key \"" + item.key() + "\" in a spinning object");
    if (v.contains("target")) FieldCodec<SceneObject*>::Read(v["target"], out.target, c);
    if (v.contains("speed")) FieldCodec<Vec3>::Read(v["speed"], out.speed, c);
  }
  static void Remap(ObjectsRotatorElements& element, const ReferenceRemapper& m) {
    FieldCodec<SceneObject*>::Remap(element.target, m);
  }
};

}  // namespace platform
