/*
 * Carries an outline from a collider's own space to a Box2D shape. InBodyFrame places it in the
 * body's frame, Usable decides whether Box2D can be given the result, CloseTo compares it with an
 * earlier outline, and WriteInto copies it into an existing shape. Usable has to come before
 * WriteInto, since the polygon shape expects at least three distinct corners.
 */
#include "platform/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_common.h>

namespace platform {

namespace {
// Differences below this (in world units) are rounding, not a change of shape.
constexpr float kShapeTolerance = 1e-4f;
// A polygon must enclose at least this much area to be simulated.
constexpr float kMinArea = 1e-6f;
// Box2D merges corners closer than this; fewer than three left leaves no polygon.
constexpr float kWeldDistance = 0.5f * b2_linearSlop;

float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
bool Close(float a, float b) { return std::fabs(a - b) <= kShapeTolerance; }
bool Close(Vec2 a, Vec2 b) { return Close(a.x, b.x) && Close(a.y, b.y); }

Vec2 IntoBody(const b2Transform& body, Vec2 world) {
  const b2Vec2 local = b2MulT(body, b2Vec2(world.x, world.y));
  return {local.x, local.y};
}
}  // namespace

ColliderShape ColliderShape::Circle(Vec2 center, float radius) {
  ColliderShape shape;
  shape.kind = Kind::Circle;
  shape.center = center;
  shape.radius = radius;
  return shape;
}

ColliderShape ColliderShape::Polygon(std::span<const Vec2> corners) {
  ColliderShape shape;
  shape.kind = Kind::Polygon;
  // The true count is kept though at most kMaxCorners are copied: ten corners store eight and a
  // count of ten, which Usable then rejects instead of letting a cut-off outline through.
  shape.cornerCount = static_cast<int>(corners.size());
  std::copy_n(corners.begin(), std::min<size_t>(corners.size(), kMaxCorners), shape.corners.begin());
  return shape;
}

ColliderShape ColliderShape::InBodyFrame(const Frame2D& object, const b2Transform& body) const {
  ColliderShape placed = *this;
  if (kind == Kind::Circle) {
    placed.center = IntoBody(body, object.Apply(center));
    // A circle cannot become an ellipse, so the longer axis wins: radius 0.5 with axes of length 2
    // and 3 gives 1.5.
    placed.radius = radius * std::max(Length(object.xAxis), Length(object.yAxis));
    return placed;
  }
  const int count = std::min(cornerCount, kMaxCorners);
  for (int i = 0; i < count; ++i) placed.corners[i] = IntoBody(body, object.Apply(corners[i]));
  return placed;
}

bool ColliderShape::Usable() const {
  if (kind == Kind::Circle) return Finite(center) && std::isfinite(radius) && radius > 0;
  if (cornerCount < 3 || cornerCount > kMaxCorners) return false;
  // Keep the corners Box2D would keep, then ask for some area (the corners are convex, in order).
  std::array<Vec2, kMaxCorners> kept{};
  int keptCount = 0;
  for (int i = 0; i < cornerCount; ++i) {
    if (!Finite(corners[i])) return false;
    const bool welded = std::any_of(kept.begin(), kept.begin() + keptCount,
                                    [&](Vec2 k) { return Length(k - corners[i]) < kWeldDistance; });
    if (!welded) kept[keptCount++] = corners[i];
  }
  if (keptCount < 3) return false;
  float twiceArea = 0;
  for (int i = 0; i < keptCount; ++i) {
    const Vec2 a = kept[i], b = kept[(i + 1) % keptCount];
    // The cross products sum to twice the signed area: the unit square from the origin gives 0 + 1
    // + 1 + 0 = 2, an area of 1. A mirrored object reverses the corner order and so the sign,
    // hence the fabs below.
    twiceArea += a.x * b.y - a.y * b.x;
  }
  return std::fabs(twiceArea) * 0.5f > kMinArea;
}

bool ColliderShape::CloseTo(const ColliderShape& other) const {
  if (kind != other.kind) return false;
  if (kind == Kind::Circle) return Close(center, other.center) && Close(radius, other.radius);
  if (cornerCount != other.cornerCount) return false;
  const int count = std::min(cornerCount, kMaxCorners);
  // Corners are matched by index, so the same polygon listed from another corner counts as
  // changed.
  for (int i = 0; i < count; ++i)
    if (!Close(corners[i], other.corners[i])) return false;
  return true;
}

bool ColliderShape::WriteInto(b2Shape& shape) const {
  if (kind == Kind::Circle) {
    if (shape.GetType() != b2Shape::e_circle) return false;
    auto& circle = static_cast<b2CircleShape&>(shape);
    circle.m_p.Set(center.x, center.y);
    circle.m_radius = radius;
    return true;
  }
  if (shape.GetType() != b2Shape::e_polygon) return false;
  const int count = std::min(cornerCount, kMaxCorners);
  std::array<b2Vec2, kMaxCorners> points;
  for (int i = 0; i < count; ++i) points[i].Set(corners[i].x, corners[i].y);
  static_cast<b2PolygonShape&>(shape).Set(points.data(), count);
  return true;
}

// The result refers to this object's own members, so the storage must outlive its use.
// CreateFixture clones the shape, which lets the caller keep the storage on the stack.
const b2Shape& Box2DShape::From(const ColliderShape& shape) {
  if (shape.kind == ColliderShape::Kind::Circle) {
    shape.WriteInto(_circle);
    return _circle;
  }
  shape.WriteInto(_polygon);
  return _polygon;
}

}  // namespace platform
