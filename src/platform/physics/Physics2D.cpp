/*
 * Forwards each call to the PhysicsWorld service of whichever world is current at that moment,
 * looked up anew and never cached.
 */
#include "platform/physics/Physics2D.h"

#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

namespace {
PhysicsWorld& Current() { return World::Current().Service<PhysicsWorld>(); }
}  // namespace

void Physics2D::Simulate(float seconds) { Current().Simulate(seconds); }

Vec2 Physics2D::gravity() { return Current().gravity(); }

void Physics2D::SetGravity(Vec2 gravity) { Current().SetGravity(gravity); }

}  // namespace platform
