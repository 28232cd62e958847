#pragma once
#include "platform/core/Math.h"

namespace platform {

// The 2D physics of the current world, for game code that has no world at hand.
struct Physics2D {
  // One step of `seconds` of the current world's physics (see PhysicsWorld::Simulate).
  static void Simulate(float seconds);
  static Vec2 gravity();
  static void SetGravity(Vec2 gravity);
};

}  // namespace platform
