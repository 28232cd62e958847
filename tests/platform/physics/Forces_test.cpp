/*
 * Checks how forces, torques and gravity turn into motion over a step, and when a queued force is
 * thrown away. Each test sets up a ball, pushes it or changes its settings, calls Simulate and
 * compares the result with values worked out by hand. Tests that loop over cases destroy their
 * ball and end the frame before the next case, so no earlier ball can disturb it.
 */
#include <cmath>

#include "PhysicsTestSupport.h"
#include "platform/physics/Physics2D.h"

namespace physics_test {
namespace {

constexpr float kPi = 3.14159265358979f;

struct ForceCase {
  const char* name;
  float radius;
  float objectScale;
  float explicitMass;  // 0: from the circle's area
  Vec2 force;
  float torque;
  float dt;
};

TEST_F(PhysicsTest, OneStepAfterAddForceChangesVelocityByForceTimesStepOverMass) {
  const ForceCase cases[] = {
      {"area mass, a 60th of a second", 0.5f, 1.0f, 0.0f, {3.0f, 0.0f}, 2.0f, 1.0f / 60.0f},
      {"explicit mass, a fixed step", 0.5f, 1.0f, 2.5f, {-4.0f, 1.0f}, -1.5f, 0.02f},
      {"scaled object weighs by its scaled area", 0.5f, 2.0f, 0.0f, {0.0f, 6.0f}, 0.7f, 1.0f / 30.0f},
  };
  physics.SetGravity({0, 0});
  for (const ForceCase& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* ball = Ball(c.name, {0, 0}, c.radius);
    ball->transform().localScale = {c.objectScale, c.objectScale, 1};
    Rigidbody2D& body = Body(ball);
    // Any drag would slow the spin, and the expected angular velocity below allows for none.
    body.SetAngularDrag(0);
    if (c.explicitMass > 0) body.SetMass(c.explicitMass);

    // In the scaled case r is 0.5 * 2 = 1, so the area mass is pi, four times that of the unscaled
    // ball.
    const float r = c.radius * c.objectScale;
    const float areaMass = kPi * r * r;
    const float mass = c.explicitMass > 0 ? c.explicitMass : areaMass;
    ASSERT_NEAR(body.mass(), mass, 1e-4f * mass);
    // For the explicit mass of 2.5 this gives 2.5 * 0.25 / 2 = 0.3125.
    const float inertia = mass * r * r / 2;  // a disc; an explicit mass scales it
    ASSERT_NEAR(body.inertia(), inertia, 1e-4f * inertia);

    body.AddForce(c.force * 0.5f);  // forces add up until the step
    body.AddForce(c.force * 0.5f);
    body.AddTorque(c.torque);
    physics.Simulate(c.dt);
    // In the second case dt / mass is 0.008, so the force {-4, 1} gives a velocity of {-0.032,
    // 0.008}.
    const Vec2 v = c.force * (c.dt / mass);
    EXPECT_NEAR(body.velocity().x, v.x, 1e-5f);
    EXPECT_NEAR(body.velocity().y, v.y, 1e-5f);
    // Torque over inertia gives radians, and the division by kDegToRad turns them into degrees.
    // The second case: -1.5 * 0.02 / 0.3125 = -0.096 radians, about -5.5 degrees per second.
    const float omegaDegrees = c.torque * c.dt / inertia / kDegToRad;
    EXPECT_NEAR(body.angularVelocity(), omegaDegrees, 1e-3f);
    // The transform follows the body: moved by the new velocity over the step, turned likewise.
    EXPECT_NEAR(ball->transform().Position().x, v.x * c.dt, 1e-6f);
    EXPECT_NEAR(ball->transform().Position().y, v.y * c.dt, 1e-6f);
    EXPECT_NEAR(body.rotation(), omegaDegrees * c.dt, 1e-4f);
    // The difference is wrapped to within half a turn of zero, so an angle of -0.11 degrees
    // matches whether it is given as -0.11 or as 359.89.
    EXPECT_NEAR(std::remainder(ball->transform().RotationZ() - omegaDegrees * c.dt, 360.0f), 0.0f, 1e-4f);

    // The force was spent in that step.
    physics.Simulate(c.dt);
    EXPECT_NEAR(body.velocity().x, v.x, 1e-5f);
    EXPECT_NEAR(body.velocity().y, v.y, 1e-5f);
    EXPECT_NEAR(body.angularVelocity(), omegaDegrees, 1e-3f);
    world.Destroy(ball);
    world.EndFrame();
  }
}

TEST_F(PhysicsTest, ForcesAreDroppedForKinematicAndDeactivatedBodies) {
  physics.SetGravity({0, 0});
  SceneObject* ball = Ball("Ball", {0, 0});
  Rigidbody2D& body = Body(ball);
  body.SetKinematic(true);
  body.AddForce({100, 0});
  physics.Simulate(0.02f);
  EXPECT_EQ(body.velocity(), (Vec2{0, 0}));

  // Back to dynamic, the body would also show a force kept from its kinematic time in the velocity
  // checked below.
  body.SetKinematic(false);
  body.AddForce({100, 0});
  // No step runs between off and on, so switching off alone must drop the queued force. The
  // velocity, by contrast, is kept through this.
  ball->SetActive(false);
  ball->SetActive(true);
  physics.Simulate(0.02f);
  EXPECT_EQ(body.velocity(), (Vec2{0, 0}));
}

TEST_F(PhysicsTest, GravityPullsByTheBodysScale) {
  struct GravityCase {
    const char* name;
    Vec2 gravity;
    float scale;
  };
  const GravityCase cases[] = {
      {"default gravity", PhysicsWorld::kDefaultGravity, 1.0f},
      {"no gravity for this body", PhysicsWorld::kDefaultGravity, 0.0f},
      {"doubled and a half", PhysicsWorld::kDefaultGravity, 2.5f},
      {"a world with sideways gravity", {3.0f, -1.0f}, 1.0f},
  };
  const float dt = 0.02f;
  for (const GravityCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Goes through the static Physics2D calls while the ball lives in the fixture's world, so both
    // must reach the same PhysicsWorld.
    Physics2D::SetGravity(c.gravity);
    EXPECT_EQ(Physics2D::gravity(), c.gravity);
    SceneObject* ball = Ball(c.name, {0, 0});
    Body(ball).SetGravityScale(c.scale);
    Physics2D::Simulate(dt);
    EXPECT_NEAR(Body(ball).velocity().x, c.gravity.x * c.scale * dt, 1e-6f);
    // The sideways case expects {3 * 0.02, -1 * 0.02} = {0.06, -0.02}. Mass does not enter.
    EXPECT_NEAR(Body(ball).velocity().y, c.gravity.y * c.scale * dt, 1e-6f);
    world.Destroy(ball);
    world.EndFrame();
  }
}

TEST_F(PhysicsTest, ABodyHeldWithoutGravityStaysWhereItIsUntilReleased) {
  SceneObject* ball = Ball("Ball", {0, 0});
  Rigidbody2D& body = Body(ball);
  Steps(5);
  const Vec2 heldAt = body.position();
  const Vec2 heldVelocity = body.velocity();
  body.SetGravityScale(0);
  // Gravity scale 0 only stops further pull; without clearing the velocity the ball would coast
  // on.
  body.SetVelocity({0, 0});
  body.SetAngularVelocity(0);
  Steps(30);
  EXPECT_EQ(body.position(), heldAt);
  EXPECT_EQ(ball->transform().Position().y, heldAt.y);

  body.SetVelocity(heldVelocity);
  body.SetGravityScale(1);
  physics.Simulate(0.02f);
  // Five steps had given about -0.8175, so the first step after release brings it to about
  // -1.0137, as if the hold had not happened.
  EXPECT_NEAR(body.velocity().y, heldVelocity.y - 9.81f * 0.02f, 1e-5f);
}

}  // namespace
}  // namespace physics_test
