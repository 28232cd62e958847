#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/core/FrameStats.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody2D.h"

namespace platform {

PhysicsWorld::PhysicsWorld(World& /*world*/) : _box2d(b2Vec2(kDefaultGravity.x, kDefaultGravity.y)) {
  _box2d.SetContactListener(&_triggers);
  // Bodies never sleep: a resting target must answer a teleport or a push at once.
  _box2d.SetAllowSleeping(false);
}

PhysicsWorld::~PhysicsWorld() {
  for (Collider* collider : _colliders) collider->ForgetPhysics();
  for (Rigidbody2D* body : _rigidbodies) body->ForgetPhysics();
  _box2d.SetContactListener(nullptr);
}

Vec2 PhysicsWorld::gravity() const {
  const b2Vec2 g = _box2d.GetGravity();
  return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vec2 gravity) { _box2d.SetGravity(b2Vec2(gravity.x, gravity.y)); }

void PhysicsWorld::Add(Rigidbody2D& body) {
  _rigidbodies.push_back(&body);
  // Colliders below the new body move onto it.
  for (Collider* collider : _colliders) collider->_link->recheckBody = true;
  _collidersWaiting = true;
}

void PhysicsWorld::Remove(Rigidbody2D& body) {
  for (Collider* collider : _colliders)
    if (collider->_link->rigidbody == &body) collider->DropBody();
  std::erase(_rigidbodies, &body);
  _collidersWaiting = true;
}

void PhysicsWorld::Add(Collider& collider) {
  _colliders.push_back(&collider);
  collider._link->recheckBody = true;
  _collidersWaiting = true;
}

void PhysicsWorld::Remove(Collider& collider) {
  _triggers.Forget(collider);
  std::erase(_colliders, &collider);
}

void PhysicsWorld::AttachColliders() {
  // Attaching may make a body, which sends every collider to check again.
  while (_collidersWaiting) {
    _collidersWaiting = false;
    for (size_t i = 0; i < _colliders.size(); ++i)
      if (_colliders[i]->_link->recheckBody) _colliders[i]->AttachToBody();
  }
}

void PhysicsWorld::Simulate(float seconds) {
  if (_box2d.IsLocked()) return;  // only a Box2D callback could ask, and none of ours does
  FrameStats::Scope timed(FrameStats::Phase::Physics);
  if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
  for (Rigidbody2D* body : _rigidbodies) body->FollowTransform();
  AttachColliders();
  for (Collider* collider : _colliders) {
    collider->FollowTransform();
    collider->RefreshFixture();
  }
  for (Rigidbody2D* body : _rigidbodies) body->ApplyForces();
  _box2d.Step(seconds, kVelocityIterations, kPositionIterations);
  for (Rigidbody2D* body : _rigidbodies) body->WriteBack();
  _triggers.Deliver();
}

}  // namespace platform
