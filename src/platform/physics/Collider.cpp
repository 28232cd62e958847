/*
 * Ties one outline on a scene object to a Box2D fixture, through the pointers held in _link.
 * OnEnable joins the PhysicsWorld, which later calls AttachToBody to choose the body and, before
 * each step, FollowTransform and then RefreshFixture, in that order because the outline is placed
 * relative to the body's pose. Changes of outline are reported to the rigidbody through ApplyMass.
 * Disabling, destroying and the destructor all end in Leave.
 */
#include "platform/physics/Collider.h"

#include <cstdint>
#include <cstring>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace platform {

namespace {
// Box2D's usual surface: some grip, no bounce.
constexpr float kFriction = 0.4f;
// Every collider weighs by its area, so a body's default mass comes from its outlines.
constexpr float kDensity = 1.0f;
}  // namespace

Collider::~Collider() { Leave(); }

bool Collider::IsSimulated() const {
  return _link->fixture && isActiveAndEnabled() && !IsDestroyed() && _link->fixture->GetBody()->IsEnabled();
}

void Collider::OnEnable() {
  if (_link->physics) return;
  _link->physics = &gameObject().world()->Service<PhysicsWorld>();
  _link->physics->Add(*this);
}

void Collider::OnDisable() { Leave(); }

void Collider::OnDestroy() { Leave(); }

Rigidbody2D* Collider::FindRigidbody() const {
  for (const SceneObject* object = &gameObject(); object; object = object->parent())
    if (Rigidbody2D* body = object->GetComponent<Rigidbody2D>(); body && !body->IsDestroyed()) return body;
  return nullptr;
}

void Collider::AttachToBody() {
  _link->recheckBody = false;
  Rigidbody2D* wanted = FindRigidbody();
  if (_link->body && wanted == _link->rigidbody) return;
  Rigidbody2D* previous = _link->rigidbody;
  // The old fixture goes while _link->body still names the body that holds it, and the former
  // rigidbody applies its mass only once the fixture is gone.
  DestroyFixture();
  if (previous) previous->ApplyMass();
  _link->rigidbody = wanted;
  if (wanted) {
    DestroyOwnBody();
    _link->body = wanted->EnsureBody();
  } else {
    if (!_link->ownBody) {
      b2BodyDef def;
      def.type = b2_kinematicBody;
      _link->ownBody = _link->physics->box2d().CreateBody(&def);
      _link->ownSync.Place(*_link->ownBody, gameObject().transform());
    }
    _link->body = _link->ownBody;
  }
  RefreshFixture();
}

void Collider::FollowTransform() {
  if (_link->ownBody) _link->ownSync.Follow(*_link->ownBody, gameObject().transform());
}

void Collider::RefreshFixture() {
  // Compared as bytes: every member is a 4-byte number, so there is no padding to differ.
  static_assert(sizeof(Link::Seen) == sizeof(ColliderShape) + sizeof(Frame2D) + sizeof(b2Transform));
  if (!_link->body) return;
  const Link::Seen now{LocalShape(), Frame2D::Of(gameObject().transform()), _link->body->GetTransform()};
  if (_link->seenValid && std::memcmp(&now, &_link->seen, sizeof now) == 0) {
    // The trigger flag is not among the compared bytes, so it is checked on its own even when the
    // placement is unchanged.
    if (_link->fixture && _link->fixture->IsSensor() != isTrigger) _link->fixture->SetSensor(isTrigger);
    return;
  }
  RefreshShape(now.local.InBodyFrame(now.object, now.body));
  // (the pose read again: a reshape moves the body to refresh its bounds)
  _link->seen = Link::Seen{now.local, now.object, _link->body->GetTransform()};
  _link->seenValid = true;
}

void Collider::RefreshShape(const ColliderShape& wanted) {
  if (!wanted.Usable()) {
    if (_link->fixture) {
      DestroyFixture();
      MassChanged();
    }
    return;
  }
  if (!_link->fixture) {
    CreateFixture(wanted);
    MassChanged();
    return;
  }
  // Measured against the outline the fixture was built with, which a close match leaves alone.
  // Slow drift therefore adds up: at 0.00004 a step, the third step passes the 0.0001 tolerance
  // and reshapes.
  if (!wanted.CloseTo(_link->shape)) {
    // Reshaped in place, so that contacts it keeps do not begin again.
    if (wanted.WriteInto(*_link->fixture->GetShape())) {
      _link->shape = wanted;
      MassChanged();
      _link->body->SetTransform(_link->body->GetPosition(), _link->body->GetAngle());  // refreshes its bounds
    } else {
      DestroyFixture();
      CreateFixture(wanted);
      MassChanged();
    }
  }
  if (_link->fixture->IsSensor() != isTrigger) _link->fixture->SetSensor(isTrigger);
}

void Collider::CreateFixture(const ColliderShape& shape) {
  Box2DShape storage;
  b2FixtureDef def;
  def.shape = &storage.From(shape);
  def.density = kDensity;
  def.friction = kFriction;
  def.isSensor = isTrigger;
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  _link->fixture = _link->body->CreateFixture(&def);
  _link->shape = shape;
}

void Collider::DestroyFixture() {
  if (_link->fixture && _link->body) _link->body->DestroyFixture(_link->fixture);
  _link->fixture = nullptr;
  // Without this, RefreshFixture could find nothing changed and not build the fixture again.
  _link->seenValid = false;
}

void Collider::DestroyOwnBody() {
  if (!_link->ownBody) return;
  // Destroying a Box2D body also frees its fixtures, so the pointers to both are given up first.
  if (_link->body == _link->ownBody) {
    DestroyFixture();
    _link->body = nullptr;
  }
  _link->physics->box2d().DestroyBody(_link->ownBody);
  _link->ownBody = nullptr;
}

void Collider::MassChanged() {
  if (_link->rigidbody) _link->rigidbody->ApplyMass();
}

void Collider::DropBody() {
  _link->seenValid = false;
  _link->fixture = nullptr;
  _link->body = nullptr;
  _link->rigidbody = nullptr;
  _link->recheckBody = true;
}

void Collider::Leave() {
  // A null physics makes a second Leave do nothing. It is cleared only after the calls that need
  // it, and the rigidbody is kept aside because it applies its mass last, when this fixture is
  // gone.
  if (!_link->physics) return;
  Rigidbody2D* rigidbody = _link->rigidbody;
  DestroyFixture();
  DestroyOwnBody();
  _link->body = nullptr;
  _link->rigidbody = nullptr;
  _link->physics->Remove(*this);
  _link->physics = nullptr;
  if (rigidbody) rigidbody->ApplyMass();
}

// With physics null, the Leave that runs from the destructor returns at once and touches no freed
// Box2D object.
void Collider::ForgetPhysics() {
  _link->physics = nullptr;
  _link->rigidbody = nullptr;
  _link->body = nullptr;
  _link->ownBody = nullptr;
  _link->fixture = nullptr;
}

}  // namespace platform
