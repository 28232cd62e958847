#pragma once
#include <array>
#include <span>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_math.h>
#include <box2d/b2_polygon_shape.h>

#include "platform/core/Math.h"
#include "platform/physics/BodyPose.h"

namespace platform {

// The outline of one collider: a circle or a convex polygon of at most eight corners. Colliders
// give it in their object's own space (before the object's scale); the physics places it in the
// frame of the body it is fixed to.
struct ColliderShape {
  enum class Kind { Circle, Polygon };
  static constexpr int kMaxCorners = b2_maxPolygonVertices;

  Kind kind = Kind::Circle;
  Vec2 center{};
  float radius = 0;
  std::array<Vec2, kMaxCorners> corners{};
  int cornerCount = 0;  // as given; more than kMaxCorners makes the shape unusable

  static ColliderShape Circle(Vec2 center, float radius);
  static ColliderShape Polygon(std::span<const Vec2> corners);

  // This outline carried from an object's space into a body's frame. A circle grows with the
  // larger of the object's two scales; a polygon follows every scale, skew and mirror.
  ColliderShape InBodyFrame(const Frame2D& object, const b2Transform& body) const;
  // Whether Box2D can take it: a circle of some size, or a polygon of 3 to 8 distinct corners
  // that encloses some area (a collider scaled to nothing has no shape).
  bool Usable() const;
  // Equal up to rounding, so that a shape is rebuilt only when something really changed.
  bool CloseTo(const ColliderShape& other) const;

  // Writes this outline into a Box2D shape of the same kind; false when the kinds differ.
  bool WriteInto(b2Shape& shape) const;
};

// Storage for the Box2D shape a fixture is made from.
class Box2DShape {
 public:
  const b2Shape& From(const ColliderShape& shape);

 private:
  b2CircleShape _circle;
  b2PolygonShape _polygon;
};

}  // namespace platform
