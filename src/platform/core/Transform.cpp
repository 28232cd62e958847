/*
 * Places an object in the world by composing its own turn, scale and offset with those of its
 * ancestors. WorldMatrix climbs the parent links afresh on each call, and only the local turn and
 * scale part is cached, so a moved parent shows at the next query without any invalidation. Points
 * go through the full matrix, while z, angles and scale are combined axis by axis along the chain.
 */
#include "platform/core/Transform.h"

#include "platform/core/SceneObject.h"

#include <cstring>

namespace platform {

Transform::Affine Transform::LocalMatrix() const {
  // The turn and scale part is kept: most objects do not turn or grow from frame to frame. Compared
  // bit for bit, so that -0 and NaN angles give what they always gave.
  const float key[3] = {localEulerAngles.z, localScale.x, localScale.y};
  if (!_turnKnown || std::memcmp(key, _turnKey, sizeof key) != 0) {
    const float r = localEulerAngles.z * kDegToRad;
    const float cs = std::cos(r), sn = std::sin(r);
    // Scales first, then turns: 90 degrees with scale (2, 3) gives a=0, b=2, c=-3, d=0 up to
    // rounding.
    _turn = {cs * localScale.x, sn * localScale.x, -sn * localScale.y, cs * localScale.y, 0, 0};
    std::memcpy(_turnKey, key, sizeof key);
    _turnKnown = true;
  }
  Affine local = _turn;
  local.tx = localPosition.x;
  local.ty = localPosition.y;
  return local;
}

Transform::Affine Transform::WorldMatrix() const {
  const Affine local = LocalMatrix();
  const SceneObject* parent = _owner.parent();
  if (!parent) return local;
  const Affine p = parent->transform().WorldMatrix();
  // Parent times local, in that order: a parent at (10, 0) turned 90 degrees puts a child at local
  // (1, 0) at world (10, 1).
  return {p.a * local.a + p.c * local.b,          p.b * local.a + p.d * local.b,
          p.a * local.c + p.c * local.d,          p.b * local.c + p.d * local.d,
          p.a * local.tx + p.c * local.ty + p.tx, p.b * local.tx + p.d * local.ty + p.ty};
}

Vec2 Transform::TransformPoint(Vec2 pt) const { return WorldMatrix().Apply(pt); }

Vec2 Transform::InverseTransformPoint(Vec2 pt) const {
  const Affine m = WorldMatrix();
  const float det = m.a * m.d - m.b * m.c;
  // A zero x or y scale here or on an ancestor flattens the plane, which has no inverse; the
  // origin is returned instead of dividing by zero.
  if (det == 0) return {};
  const float x = pt.x - m.tx, y = pt.y - m.ty;
  return {(m.d * x - m.c * y) / det, (-m.b * x + m.a * y) / det};
}

Vec3 Transform::Position() const {
  const float z = PositionZ();
  const Affine m = WorldMatrix();
  return {m.tx, m.ty, z};
}

float Transform::PositionZ() const {
  float z = localPosition.z;
  for (const SceneObject* p = _owner.parent(); p; p = p->parent()) z += p->transform().localPosition.z;
  return z;
}

void Transform::SetPosition(Vec3 world) {
  const SceneObject* parent = _owner.parent();
  if (!parent) {
    localPosition = world;
    return;
  }
  const Vec2 local = parent->transform().InverseTransformPoint({world.x, world.y});
  // z is only ever summed, so subtraction undoes it: world z 7 under a parent at z 5 stores 2.
  localPosition = {local.x, local.y, world.z - parent->transform().PositionZ()};
}

float Transform::RotationZ() const {
  float z = localEulerAngles.z;
  for (const SceneObject* p = _owner.parent(); p; p = p->parent()) z += p->transform().localEulerAngles.z;
  return z;
}

Vec3 Transform::EulerAngles() const {
  Vec3 e = localEulerAngles;
  for (const SceneObject* p = _owner.parent(); p; p = p->parent()) e = e + p->transform().localEulerAngles;
  return e;
}

void Transform::SetEulerAngles(Vec3 world) {
  const SceneObject* parent = _owner.parent();
  localEulerAngles = parent ? world - parent->transform().EulerAngles() : world;
}

Vec3 Transform::LossyScale() const {
  Vec3 s = localScale;
  for (const SceneObject* p = _owner.parent(); p; p = p->parent()) {
    const Vec3 ps = p->transform().localScale;
    s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
  }
  return s;
}

}  // namespace platform
