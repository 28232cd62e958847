/*
 * Builds the box outline as four corners in the object's own space, turned about the box centre
 * before the offset is added, so the angle never swings the offset.
 */
#include "platform/physics/BoxCollider2D.h"

#include <array>
#include <cmath>

#include "platform/content/FieldChecks.h"

namespace platform {

MOODCUT_COMPONENT(BoxCollider2D);

void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& t) {
  DescribeCommon(t);
  t.Field("size", &BoxCollider2D::size, &checks::PositiveSize).Field("angle", &BoxCollider2D::angle);
}

ColliderShape BoxCollider2D::LocalShape() const {
  const float cs = std::cos(angle * kDegToRad), sn = std::sin(angle * kDegToRad);
  const Vec2 half{size.x * 0.5f, size.y * 0.5f};
  const std::array<Vec2, 4> unturned{{{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}}};
  std::array<Vec2, 4> corners;
  // For size 2 by 1 at 90 degrees, the corner (-1, -0.5) goes to offset + (0.5, -1).
  for (size_t i = 0; i < corners.size(); ++i)
    corners[i] = offset + Vec2{cs * unturned[i].x - sn * unturned[i].y, sn * unturned[i].x + cs * unturned[i].y};
  return ColliderShape::Polygon(corners);
}

}  // namespace platform
