#pragma once
#include "platform/physics/Collider.h"

namespace platform {

// A rectangle of `size` centred on `offset`, turned by `angle` degrees about that centre.
class BoxCollider2D : public Collider {
 public:
  static void Describe(TypeBuilder<BoxCollider2D>& t);

  Vec2 size{1, 1};
  float angle = 0;

 protected:
  ColliderShape LocalShape() const override;
};

}  // namespace platform
