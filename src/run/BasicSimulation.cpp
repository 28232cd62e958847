/*
 * Advances the world's physics service by one frame's delta time per update; it has no tuned
 * fields and keeps no state.
 */
#include "run/BasicSimulation.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"

MOODCUT_COMPONENT(BasicSimulation);

void BasicSimulation::Describe(platform::TypeBuilder<BasicSimulation>&) {}

void BasicSimulation::Update() {
  gameObject().world()->Service<platform::PhysicsWorld>().Simulate(platform::Time::deltaTime);
}
