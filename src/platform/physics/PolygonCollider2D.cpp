#include "platform/physics/PolygonCollider2D.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace platform {

MOODCUT_COMPONENT(PolygonCollider2D);

void PolygonCollider2D::Describe(TypeBuilder<PolygonCollider2D>& t) {
  DescribeCommon(t);
  t.Field("points", &PolygonCollider2D::points);
}

void PolygonCollider2D::Awake() {
  if (points.size() < 3 || points.size() > static_cast<size_t>(ColliderShape::kMaxCorners))
    LogLine("PolygonCollider2D on " + gameObject().name + " has " + std::to_string(points.size()) +
            " points; it needs 3 to " + std::to_string(ColliderShape::kMaxCorners) + " and takes no part in physics");
}

ColliderShape PolygonCollider2D::LocalShape() const {
  ColliderShape shape = ColliderShape::Polygon(points);
  const int count = std::min(shape.cornerCount, ColliderShape::kMaxCorners);
  for (int i = 0; i < count; ++i) shape.corners[i] = shape.corners[i] + offset;
  return shape;
}

}  // namespace platform
