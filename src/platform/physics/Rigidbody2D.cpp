/*
 * Keeps a Box2D body in step with its scene object and gathers the forces for the next step.
 * EnsureBody makes the body on first need, OnEnable and OnDisable switch it on and off, and
 * Release gives it back. Gravity scale, drag and the kinematic flag live in fields of the
 * component, so they can be set before there is a body and are copied into the one made later.
 * Code that touches the body checks its pointer first, as it is null before EnsureBody and after
 * Release.
 */
#include "platform/physics/Rigidbody2D.h"

#include <algorithm>

#include "platform/content/FieldChecks.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

MOODCUT_COMPONENT(Rigidbody2D);

void Rigidbody2D::Describe(TypeBuilder<Rigidbody2D>& t) {
  t.Field("isKinematic", &Rigidbody2D::_isKinematic)
      .Field("gravityScale", &Rigidbody2D::_gravityScale)
      .Field("mass", &Rigidbody2D::_mass, &checks::NotNegative)
      .Field("linearDrag", &Rigidbody2D::_linearDrag, &checks::NotNegative)
      .Field("angularDrag", &Rigidbody2D::_angularDrag, &checks::NotNegative);
}

Rigidbody2D::~Rigidbody2D() { Release(); }

b2Body* Rigidbody2D::EnsureBody() {
  if (_runtime->body) return _runtime->body;
  World* world = gameObject().world();
  if (!world) return nullptr;
  PhysicsWorld& physics = world->Service<PhysicsWorld>();
  b2BodyDef def;
  def.type = _isKinematic ? b2_kinematicBody : b2_dynamicBody;
  // Starts out of the simulation, so that a body made before OnEnable cannot move or collide;
  // OnEnable switches it on.
  def.enabled = false;
  def.gravityScale = _gravityScale;
  def.linearDamping = _linearDrag;
  def.angularDamping = _angularDrag;
  _runtime->physics = &physics;
  _runtime->body = physics.box2d().CreateBody(&def);
  _runtime->sync.Place(*_runtime->body, gameObject().transform());
  physics.Add(*this);
  return _runtime->body;
}

void Rigidbody2D::OnEnable() {
  b2Body* body = EnsureBody();
  if (!body) return;
  // Placed again because the transform may have moved while the body was off: FollowTransform
  // passes over a disabled body.
  _runtime->sync.Place(*body, gameObject().transform());
  body->SetEnabled(true);
}

void Rigidbody2D::OnDisable() {
  if (_runtime->body) _runtime->body->SetEnabled(false);
  // Forces gathered before the switch-off would otherwise be applied in the first step after the
  // object comes back.
  ClearForces();
}

void Rigidbody2D::OnDestroy() { Release(); }

void Rigidbody2D::Release() {
  // Both OnDestroy and the destructor come here. A null `physics` means there was no body or it
  // has already been given back, so a second call does nothing.
  if (!_runtime->physics) return;
  _runtime->physics->Remove(*this);
  _runtime->physics->box2d().DestroyBody(_runtime->body);
  ForgetPhysics();
}

void Rigidbody2D::ForgetPhysics() {
  _runtime->physics = nullptr;
  _runtime->body = nullptr;
}

Vec2 Rigidbody2D::position() const {
  if (!_runtime->body) {
    const Vec3 p = gameObject().transform().Position();
    return {p.x, p.y};
  }
  const b2Vec2 p = _runtime->body->GetPosition();
  return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
  if (!_runtime->body) return gameObject().transform().RotationZ();
  return _runtime->body->GetAngle() / kDegToRad;
}

void Rigidbody2D::SetPosition(Vec2 position) {
  Transform& transform = gameObject().transform();
  transform.SetPosition({position.x, position.y, transform.Position().z});
  if (_runtime->body) _runtime->sync.Place(*_runtime->body, transform);
}

void Rigidbody2D::SetRotation(float degrees) {
  Transform& transform = gameObject().transform();
  Vec3 euler = transform.EulerAngles();
  euler.z = degrees;
  transform.SetEulerAngles(euler);
  if (_runtime->body) _runtime->sync.Place(*_runtime->body, transform);
}

Vec2 Rigidbody2D::velocity() const {
  if (!_runtime->body) return {};
  const b2Vec2 v = _runtime->body->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
  if (_runtime->body) _runtime->body->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
}

float Rigidbody2D::angularVelocity() const {
  return _runtime->body ? _runtime->body->GetAngularVelocity() / kDegToRad : 0.0f;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (_runtime->body) _runtime->body->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody2D::SetGravityScale(float scale) {
  _gravityScale = scale;
  if (_runtime->body) _runtime->body->SetGravityScale(scale);
}

void Rigidbody2D::SetKinematic(bool kinematic) {
  _isKinematic = kinematic;
  if (!_runtime->body) return;
  const b2BodyType type = kinematic ? b2_kinematicBody : b2_dynamicBody;
  if (_runtime->body->GetType() == type) return;  // a change of type would restart its contacts
  _runtime->body->SetType(type);
  // Box2D works the mass out anew on a type change, which would lose an explicit mass.
  ApplyMass();
}

// Box2D refuses negative damping; the game's own values are never below 0.
void Rigidbody2D::SetLinearDrag(float drag) {
  _linearDrag = std::max(drag, 0.0f);
  if (_runtime->body) _runtime->body->SetLinearDamping(_linearDrag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
  _angularDrag = std::max(drag, 0.0f);
  if (_runtime->body) _runtime->body->SetAngularDamping(_angularDrag);
}

float Rigidbody2D::mass() const {
  if (!_runtime->body) return 0.0f;
  _runtime->physics->AttachColliders();
  return _runtime->body->GetMass();
}

void Rigidbody2D::SetMass(float mass) {
  _mass = std::max(mass, 0.0f);
  ApplyMass();
}

float Rigidbody2D::inertia() const {
  if (!_runtime->body) return 0.0f;
  _runtime->physics->AttachColliders();
  const b2Vec2 centre = _runtime->body->GetLocalCenter();
  // Box2D gives inertia about the body's origin; the parallel axis theorem takes the offset of the
  // centre out. With mass 2, centre (3, 0) and inertia 20 that is 20 - 2 * 9 = 2.
  return _runtime->body->GetInertia() - _runtime->body->GetMass() * b2Dot(centre, centre);
}

void Rigidbody2D::ApplyMass() {
  b2Body* body = _runtime->body;
  if (!body || body->GetType() != b2_dynamicBody) return;
  // The reset comes before the test of _mass so that SetMass(0) falls back to the fixtures' own
  // mass.
  body->ResetMassData();
  if (_mass <= 0) return;
  b2MassData data;
  body->GetMassData(&data);  // inertia about the body's origin
  const float centreOffset = b2Dot(data.center, data.center);
  const float inertiaAboutCentre = data.I - data.mass * centreOffset;
  // The part about the centre scales by the mass ratio, and the offset part is rebuilt with the
  // new mass. From mass 2, centre (1, 0) and I 5, an explicit mass of 6 gives 3 * 3 + 6 * 1 = 15.
  data.I = inertiaAboutCentre * (_mass / data.mass) + _mass * centreOffset;
  data.mass = _mass;
  body->SetMassData(&data);
}

void Rigidbody2D::AddForce(Vec2 force) { _runtime->force = _runtime->force + force; }

void Rigidbody2D::AddTorque(float torque) { _runtime->torque += torque; }

void Rigidbody2D::ClearForces() {
  _runtime->force = {};
  _runtime->torque = 0;
}

void Rigidbody2D::FollowTransform() {
  if (Simulated()) _runtime->sync.Follow(*_runtime->body, gameObject().transform());
}

void Rigidbody2D::ApplyForces() {
  if (Simulated() && _runtime->body->GetType() == b2_dynamicBody) {
    _runtime->body->ApplyForceToCenter(b2Vec2(_runtime->force.x, _runtime->force.y), true);
    _runtime->body->ApplyTorque(_runtime->torque, true);
  }
  // Cleared even when nothing was applied, so forces on a kinematic or disabled body do not pile
  // up for a later step.
  ClearForces();
}

void Rigidbody2D::WriteBack() {
  if (Simulated()) _runtime->sync.WriteBack(*_runtime->body, gameObject().transform());
}

}  // namespace platform
