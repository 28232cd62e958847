#pragma once
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"

// Spins one object every frame at a constant angular speed, while enabled.
class ObjectRotator : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<ObjectRotator>& t);

  void Awake() override;
  void Update() override;

 private:
  platform::SceneObject* _object = nullptr;  // unset: this object
  platform::Vec3 _speed{};                   // degrees per second about x, y and z
};
