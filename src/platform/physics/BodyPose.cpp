#include "platform/physics/BodyPose.h"

#include <cmath>
#include <cstring>

namespace platform {

namespace {
// Below this squared length an axis has collapsed (an object scaled to nothing).
constexpr float kCollapsedAxis = 1e-12f;
constexpr float kQuarterTurn = 1.57079632679489661923f;

float SquaredLength(Vec2 v) { return v.x * v.x + v.y * v.y; }

// Euler angles read like the rest of the game's: 0 up to 360.
float WrapDegrees(float degrees) {
  const float wrapped = std::fmod(degrees, 360.0f);
  return wrapped < 0 ? wrapped + 360.0f : wrapped;
}
}  // namespace

Frame2D Frame2D::Of(const Transform& transform) {
  const Transform::Affine m = transform.WorldMatrix();
  const Vec2 origin = m.Apply({0, 0});
  return {origin, m.Apply({1, 0}) - origin, m.Apply({0, 1}) - origin};
}

float Frame2D::Angle() const {
  if (SquaredLength(xAxis) > kCollapsedAxis) return std::atan2(xAxis.y, xAxis.x);
  if (SquaredLength(yAxis) > kCollapsedAxis) return std::atan2(yAxis.y, yAxis.x) - kQuarterTurn;
  return 0;
}

void BodySync::Remember(const Frame2D& frame) {
  _seen = frame;
  _seenAngle = frame.Angle();
}

bool BodySync::Moved(const Frame2D& frame) const {
  // The frame as it was seen, bit for bit, has the angle seen then: no need to work it out again.
  // (NaN never equals itself, so a NaN pose counts as moved, as the comparison below says.)
  const bool same = std::memcmp(&frame, &_seen, sizeof frame) == 0;
  if (same && frame.origin == frame.origin && _seenAngle == _seenAngle) return false;
  return frame.origin != _seen.origin || frame.Angle() != _seenAngle;
}

void BodySync::Place(b2Body& body, const Transform& transform) {
  const Frame2D frame = Frame2D::Of(transform);
  body.SetTransform({frame.origin.x, frame.origin.y}, frame.Angle());
  const bool ownMirror = transform.localScale.x * transform.localScale.y < 0;
  _angleSign = frame.Mirrored() != ownMirror ? -1.0f : 1.0f;
  _placedLocalZ = transform.localEulerAngles.z;
  _placedBodyAngle = body.GetAngle();
  Remember(frame);
  _stepStartPosition = body.GetPosition();
  _stepStartAngle = body.GetAngle();
}

void BodySync::Follow(b2Body& body, const Transform& transform) {
  const Frame2D frame = Frame2D::Of(transform);
  if (Moved(frame)) {
    Place(body, transform);
    return;
  }
  _stepStartPosition = body.GetPosition();
  _stepStartAngle = body.GetAngle();
}

void BodySync::WriteBack(const b2Body& body, Transform& transform) {
  const b2Vec2 position = body.GetPosition();
  const float angle = body.GetAngle();
  if (position == _stepStartPosition && angle == _stepStartAngle) return;
  transform.SetPosition({position.x, position.y, transform.PositionZ()});
  transform.localEulerAngles.z =
      WrapDegrees(_placedLocalZ + _angleSign * (angle - _placedBodyAngle) / kDegToRad);
  Remember(Frame2D::Of(transform));
}

}  // namespace platform
