#pragma once
#include "platform/core/Math.h"

namespace platform {

class SceneObject;

// Position, rotation (Euler degrees) and scale of an object relative to its parent. The world is
// 2D: placement composes translation, rotation about z and scale in x and y; the x and y angles
// are kept for the game to read and write, and turn nothing.
class Transform {
 public:
  explicit Transform(SceneObject& owner) : _owner(owner) {}

  Vec3 localPosition{};
  Vec3 localEulerAngles{};
  Vec3 localScale{1, 1, 1};

  Vec3 Position() const;
  // Position().z alone: the sum of the chain's z, without placing x and y.
  float PositionZ() const;
  void SetPosition(Vec3 world);
  float RotationZ() const;  // world angle about z, degrees
  Vec3 EulerAngles() const;
  void SetEulerAngles(Vec3 world);
  Vec3 LossyScale() const;

  // World point of a point given in this object's own space, and back.
  Vec2 TransformPoint(Vec2 local) const;
  Vec2 InverseTransformPoint(Vec2 world) const;

  struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + c y + tx; y' = b x + d y + ty
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  };
  // From this object's own space to the world's: for mapping several points, each one walks
  // the parent chain once for all of them.
  Affine WorldMatrix() const;

 private:
  Affine LocalMatrix() const;

  SceneObject& _owner;
  // The local turn and scale part, and the angle and scales it was made from.
  mutable Affine _turn;
  mutable float _turnKey[3] = {0, 0, 0};
  mutable bool _turnKnown = false;
};

}  // namespace platform
