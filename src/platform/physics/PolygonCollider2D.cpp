/*
 * Builds the polygon shape that a collider hands to physics from a list of authored points.
 * Describe ties the list to CheckOutline, which reports outlines Box2D could not take. Awake logs
 * a wrong number of points, and LocalShape makes the shape afresh from `points` on each call, then
 * shifts it by `offset`.
 */
#include "platform/physics/PolygonCollider2D.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace platform {

MOODCUT_COMPONENT(PolygonCollider2D);

namespace {
// Smaller than any outline content means; Box2D itself asks only for more than FLT_EPSILON.
constexpr float kMinContentArea = 1e-4f;

// What Box2D can take: 3 to 8 corners going round one way without a dent, enclosing an area.
void CheckOutline(const std::vector<Vec2>& points, LoadContext& context) {
  const int count = static_cast<int>(points.size());
  if (count < 3 || count > ColliderShape::kMaxCorners)
    context.Fail("has " + std::to_string(count) + " points; a polygon needs 3 to " +
                 std::to_string(ColliderShape::kMaxCorners));
  float twiceArea = 0;
  int turnsLeft = 0, turnsRight = 0;
  for (int i = 0; i < count; ++i) {
    const Vec2 a = points[i], b = points[(i + 1) % count], c = points[(i + 2) % count];
    // Shoelace sum, positive for counter-clockwise. The default square adds 0.5 on each of its
    // four edges, so twiceArea is 2 and the area 1.
    twiceArea += a.x * b.y - a.y * b.x;
    // Cross product of the edges meeting at b: above 0 turns left, below 0 turns right, and points
    // in line give 0 and count for neither.
    const float turn = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
    turnsLeft += turn > 0;
    turnsRight += turn < 0;
  }
  if (turnsLeft > 0 && turnsRight > 0) context.Fail("the points must go round a convex outline, one way");
  // Written as a negated `>` so that a NaN area, which fails every comparison, is reported too.
  if (!(std::fabs(twiceArea) * 0.5f > kMinContentArea)) context.Fail("the points enclose no area");
}
}  // namespace

void PolygonCollider2D::Describe(TypeBuilder<PolygonCollider2D>& t) {
  DescribeCommon(t);
  t.Field("points", &PolygonCollider2D::points, &CheckOutline);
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
