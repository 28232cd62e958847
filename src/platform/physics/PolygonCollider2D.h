#pragma once
#include <vector>

#include "platform/physics/Collider.h"

namespace platform {

// A convex polygon of 3 to 8 corners, moved by `offset`. Other counts leave it without a shape
// (said in the log when it is created).
class PolygonCollider2D : public Collider {
 public:
  static void Describe(TypeBuilder<PolygonCollider2D>& t);

  std::vector<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

  void Awake() override;

 protected:
  ColliderShape LocalShape() const override;
};

}  // namespace platform
