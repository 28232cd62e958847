#pragma once
#include "platform/physics/Collider.h"

namespace platform {

// A circle around `offset`; it grows with the larger of the object's two scales.
class CircleCollider2D : public Collider {
 public:
  static void Describe(TypeBuilder<CircleCollider2D>& t);

  float radius = 0.5f;

 protected:
  ColliderShape LocalShape() const override;
};

}  // namespace platform
