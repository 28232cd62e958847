#pragma once
#include <box2d/b2_body.h>

#include "platform/core/Math.h"
#include "platform/core/Transform.h"

namespace platform {

// Where an object sits in the world, as the physics sees it: its origin and the world images of
// its unit x and y axes (rotation, scale and any mirroring of the whole parent chain).
struct Frame2D {
  Vec2 origin, xAxis, yAxis;

  static Frame2D Of(const Transform& transform);
  // The body angle (radians) that stands for this frame: the direction of the x axis, or of the
  // y axis turned back a quarter when x has collapsed to nothing.
  float Angle() const;
  bool Mirrored() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x < 0; }
  Vec2 Apply(Vec2 local) const { return origin + xAxis * local.x + yAxis * local.y; }
};

// Keeps one Box2D body and one transform in step. The transform leads whenever game code moved
// it; otherwise the body leads and its motion is written back after each step.
class BodySync {
 public:
  // Puts the body where the transform is (keeping its velocity) and remembers that pose.
  void Place(b2Body& body, const Transform& transform);
  // Before a step: places the body again if the transform was moved since it was last seen.
  void Follow(b2Body& body, const Transform& transform);
  // After a step: writes the body's motion to the transform if the step moved it.
  void WriteBack(const b2Body& body, Transform& transform);

 private:
  void Remember(const Frame2D& frame);
  // Whether the transform stands elsewhere than when last seen (its origin or its angle).
  bool Moved(const Frame2D& frame) const;

  // The transform's pose as last seen, to tell a move by game code from no move.
  Frame2D _seen{};
  float _seenAngle = 0;
  // Angles at the last placement: the transform's z is written as an offset from these, so
  // rounding never accumulates from step to step.
  float _placedLocalZ = 0;
  float _placedBodyAngle = 0;
  float _angleSign = 1;  // -1 under a mirrored parent, where the z angle turns the other way
  // The body's pose before the step, to tell whether it moved.
  b2Vec2 _stepStartPosition{0, 0};
  float _stepStartAngle = 0;
};

}  // namespace platform
