#pragma once
#include <vector>

#include <box2d/b2_world.h>

#include "platform/core/Math.h"
#include "platform/physics/TriggerEvents.h"

namespace platform {

class Collider;
class Rigidbody2D;
class World;

// The 2D physics of one game world, held as its service (world.Service<PhysicsWorld>()). It
// steps only when asked: the game steps it once per frame by the frame's scaled length.
class PhysicsWorld {
 public:
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;
  static constexpr Vec2 kDefaultGravity{0.0f, -9.81f};

  explicit PhysicsWorld(World& world);
  // Bodies and colliders still alive forget their Box2D parts, which go with the Box2D world.
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  Vec2 gravity() const;
  void SetGravity(Vec2 gravity);

  // One step of `seconds` (zero or less: contacts are updated, nothing moves). Before it, bodies
  // whose transforms game code moved are placed there, colliders take up their bodies and their
  // current shapes, and the forces added since the last step are applied; after it, bodies the
  // step moved write their pose to their transforms, then the trigger contacts that began are
  // delivered.
  void Simulate(float seconds);

  int BodyCount() const { return _box2d.GetBodyCount(); }
  b2World& box2d() { return _box2d; }

 private:
  friend class Collider;
  friend class Rigidbody2D;

  void Add(Rigidbody2D& body);
  // The body's colliders drop their fixtures, which go with its Box2D body.
  void Remove(Rigidbody2D& body);
  void Add(Collider& collider);
  void Remove(Collider& collider);
  // Colliders waiting for a body (new ones, or ones whose body appeared or went) take one. Runs
  // before every step and before a body's mass is read.
  void AttachColliders();

  TriggerEvents _triggers;  // declared first: it outlives the Box2D world that calls it
  b2World _box2d;
  std::vector<Rigidbody2D*> _rigidbodies;  // in joining order, which keeps every pass deterministic
  std::vector<Collider*> _colliders;
  bool _collidersWaiting = false;
};

}  // namespace platform
