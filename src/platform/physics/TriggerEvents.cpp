/*
 * Gathers trigger begins while Box2D steps and calls the handlers afterwards. BeginContact appends
 * to _pending, Deliver walks it, and DeliverSide calls one side's components, checking with Live
 * before each call that both colliders are still simulated. Handlers may step, add components or
 * retire colliders meanwhile, so entries are reached by index and no reference into _pending is
 * held across a handler call.
 */
#include "platform/physics/TriggerEvents.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody2D.h"

namespace platform {

namespace {
Collider* ColliderOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

bool Receives(const Component& component) {
  return component.IsCreated() && !component.IsDestroyed() && component.enabled();
}
}  // namespace

void TriggerEvents::BeginContact(b2Contact* contact) {
  b2Fixture* a = contact->GetFixtureA();
  b2Fixture* b = contact->GetFixtureB();
  if (!a->IsSensor() && !b->IsSensor()) return;  // plain collisions just collide
  Collider* colliderA = ColliderOf(a);
  Collider* colliderB = ColliderOf(b);
  if (colliderA && colliderB) _pending.push_back({colliderA, colliderB});
}

void TriggerEvents::Forget(const Collider& collider) {
  // Emptied in place, not erased: a delivery under way holds an index into _pending, and erasing
  // would shift the begins after it.
  for (Begin& begin : _pending)
    if (begin.a == &collider || begin.b == &collider) begin = {nullptr, nullptr};
}

bool TriggerEvents::Live(size_t index) const {
  const Begin& begin = _pending[index];
  return begin.a && begin.b && begin.a->IsSimulated() && begin.b->IsSimulated();
}

bool TriggerEvents::DeliverSide(size_t index, bool sideA) {
  if (!Live(index)) return false;
  Collider& receiver = sideA ? *_pending[index].a : *_pending[index].b;
  SceneObject* objects[2] = {&receiver.gameObject(), nullptr};
  if (const Rigidbody2D* body = receiver.attachedRigidbody(); body && &body->gameObject() != objects[0])
    objects[1] = &body->gameObject();
  for (SceneObject* object : objects) {
    if (!object) continue;
    // By index: a handler may add components to its object. Liveness first: a handler may have
    // taken the object away.
    for (size_t i = 0;; ++i) {
      if (!Live(index)) return false;
      if (i >= object->components().size()) break;
      Component& component = *object->components()[i];
      if (!Receives(component)) continue;
      Collider& other = sideA ? *_pending[index].b : *_pending[index].a;
      component.OnTriggerEnter2D(other);
    }
  }
  return Live(index);
}

void TriggerEvents::Deliver() {
  // A step taken by a handler leaves its begins to the delivery already under way.
  if (_delivering) return;
  _delivering = true;
  // Runs on every way out of Deliver, also when a handler throws; otherwise _delivering would stay
  // true and no begin would be delivered again.
  struct Done {
    TriggerEvents& events;
    ~Done() {
      events._pending.clear();
      events._delivering = false;
    }
  } done{*this};
  // The size is read anew each round, so begins noted by a step inside a handler are delivered in
  // this same loop.
  for (size_t i = 0; i < _pending.size(); ++i)
    if (DeliverSide(i, true)) DeliverSide(i, false);
}

}  // namespace platform
