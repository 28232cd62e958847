#pragma once
#include <cstddef>
#include <vector>

#include <box2d/b2_world_callbacks.h>

namespace platform {

class Collider;

// Trigger contacts begun during a step. Box2D forbids changing bodies inside its callbacks, so
// begins are only noted there and delivered right after the step, in the order they began.
class TriggerEvents : public b2ContactListener {
 public:
  // Notes a begin between a trigger and any other collider (two triggers count too).
  void BeginContact(b2Contact* contact) override;

  // Calls OnTriggerEnter2D(other collider) on the components of both sides: each collider's
  // object, and its body's object when that is another one. A begin is skipped as soon as either
  // collider has left the simulation (deactivated, disabled, destroyed) — also midway, when a
  // handler on one side retires the other.
  void Deliver();

  // A collider leaving the simulation: its undelivered begins are dropped.
  void Forget(const Collider& collider);

  size_t PendingCount() const { return _pending.size(); }

 private:
  struct Begin {
    Collider* a;
    Collider* b;
  };
  bool Live(size_t index) const;
  // Delivers begin `index` to the side whose collider is a (or b); false once it went stale.
  bool DeliverSide(size_t index, bool sideA);

  std::vector<Begin> _pending;
  bool _delivering = false;
};

}  // namespace platform
