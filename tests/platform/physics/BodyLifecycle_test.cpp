/*
 * Checks that physics bodies keep in step with their scene objects when those are switched off,
 * moved by game code, copied, destroyed or taken from their parent. The fixture tests build
 * objects with Ball and Zone, change the object or its transform, call Simulate and then compare
 * body and transform. After Destroy they call EndFrame before they count bodies. The teardown and
 * determinism tests build worlds of their own, and the latter also shares the Begins() log with
 * the fixture.
 */
#include "PhysicsTestSupport.h"

namespace physics_test {
namespace {

TEST_F(PhysicsTest, ADeactivatedBodyWaitsAndRejoinsAtItsTransformKeepingItsVelocity) {
  SceneObject* ball = Ball("Ball", {0, 0});
  Rigidbody2D& body = Body(ball);
  Steps(10);
  const Vec2 velocity = body.velocity();
  ball->SetActive(false);
  Steps(10);
  // Exact equality holds only if the ten steps did not touch the body at all: gravity would have
  // changed the velocity.
  EXPECT_EQ(body.velocity(), velocity);

  ball->transform().localPosition = {5, 5, 0};  // a pooled target placed for its next throw
  ball->SetActive(true);
  // Read before any Simulate, so switching the object on must itself put the body at the
  // transform.
  EXPECT_EQ(body.position(), (Vec2{5, 5}));
  physics.Simulate(0.02f);
  EXPECT_NEAR(body.velocity().y, velocity.y - 9.81f * 0.02f, 1e-5f);
  // The step moves the body by its new velocity, not the old one. Ten steps give about -1.635,
  // this one makes it -1.831, so y ends near 5 - 0.0366 = 4.9634.
  EXPECT_NEAR(ball->transform().Position().y, 5 + body.velocity().y * 0.02f, 1e-5f);
}

TEST_F(PhysicsTest, ATransformMovedByGameCodeMovesItsBodyKeepingItsVelocity) {
  SceneObject* ball = Ball("Ball", {0, 0});
  Rigidbody2D& body = Body(ball);
  Steps(10);
  const Vec2 velocity = body.velocity();
  ball->transform().SetPosition({-3, 2.5f, 0});
  ball->transform().localEulerAngles = {0, 0, 0};
  physics.Simulate(0.02f);
  EXPECT_NEAR(body.position().x, -3 + velocity.x * 0.02f, 1e-5f);
  // The moved transform is taken up first and then stepped from, so the result is 2.5 plus one
  // step's travel rather than exactly 2.5.
  EXPECT_NEAR(body.position().y, 2.5f + (velocity.y - 9.81f * 0.02f) * 0.02f, 1e-5f);
}

TEST_F(PhysicsTest, ATurnByGameCodeAloneTurnsItsBodyAndStays) {
  SceneObject* ball = Ball("Ball", {0, 0});
  Rigidbody2D& body = Body(ball);
  Steps(3);
  ball->transform().localEulerAngles.z = 30;  // the origin stays where the body left it
  physics.Simulate(0.02f);
  EXPECT_NEAR(body.rotation(), 30, 1e-4f);
  // Further steps write the body's pose back to the transform, which would undo the turn if the
  // body had not taken it over.
  Steps(3);
  EXPECT_NEAR(body.rotation(), 30, 1e-4f);
  EXPECT_NEAR(ball->transform().localEulerAngles.z, 30, 1e-4f);
}

TEST_F(PhysicsTest, ASpawnedCopyGetsABodyOfItsOwn) {
  struct CopyCase {
    const char* name;
    bool fromTemplate;
  };
  for (const CopyCase c : {CopyCase{"copy of a live object", false}, CopyCase{"copy of a template", true}}) {
    SCOPED_TRACE(c.name);
    physics.SetGravity({0, 0});
    // Made directly rather than through the world, so it must not count as a body: the count goes
    // from 0 to 1 for the template and from 1 to 2 for the live ball.
    SceneObject templateHolder(nullptr, "Target");
    SceneObject* original = c.fromTemplate ? &templateHolder : Ball("Target", {0, 0});
    if (c.fromTemplate) {
      templateHolder.AddComponent<Rigidbody2D>();
      templateHolder.AddComponent<CircleCollider2D>();
    }
    const int before = physics.BodyCount();
    SceneObject* copy = world.Spawn(*original, {3, 0, 0});
    physics.Simulate(0.02f);
    EXPECT_EQ(physics.BodyCount(), before + 1);
    Body(copy).SetVelocity({0, 1});
    physics.Simulate(0.02f);
    EXPECT_NEAR(copy->transform().Position().y, 0.02f, 1e-6f);
    EXPECT_EQ(copy->transform().Position().x, 3.0f);
    if (!c.fromTemplate) {
      // The copy was given a velocity of its own, so an original still at rest shows that the two
      // share no body.
      EXPECT_EQ(Body(original).velocity(), (Vec2{0, 0}));
      EXPECT_EQ(original->transform().Position(), (Vec3{0, 0, 0}));
      world.Destroy(original);
    }
    world.Destroy(copy);
    world.EndFrame();
    // For the template case this must be 0 while templateHolder, with its components, still
    // exists.
    EXPECT_EQ(physics.BodyCount(), 0);
  }
}

TEST_F(PhysicsTest, DestroyingObjectsTakesTheirBodiesAway) {
  SceneObject* ball = Ball("Ball", {0, 0});
  SceneObject* zone = Zone("Zone", "Finish", {0, -1}, {4, 0.5f});
  physics.Simulate(0.02f);
  // The zone has a collider but no Rigidbody2D, and it still counts as a body.
  EXPECT_EQ(physics.BodyCount(), 2);
  world.Destroy(ball);
  world.Destroy(zone);
  world.EndFrame();
  EXPECT_EQ(physics.BodyCount(), 0);
  // Nothing is asserted after this: stepping the emptied world only has to run through.
  physics.Simulate(0.02f);
}

TEST_F(PhysicsTest, AColliderThatLeavesItsBodyGetsABodyOfItsOwn) {
  physics.SetGravity({0, 0});
  SceneObject* target = Ball("Target", {0, 0});
  SceneObject* bubble = Zone("Bubble", "Untagged", {1, 0}, {0.5f, 0.5f}, true, target);
  physics.Simulate(0.02f);
  EXPECT_EQ(bubble->GetComponent<BoxCollider2D>()->attachedRigidbody(), &Body(target));

  // Unparented before the target is destroyed, so the bubble is no longer its child by then. The
  // target rests at the origin, so {1, 0} is the same place locally and in the world, and the
  // passer put there overlaps the box.
  bubble->SetParent(nullptr);
  world.Destroy(target);
  world.EndFrame();
  Ball("Passer", {1, 0});
  physics.Simulate(0.02f);
  // Null because no Rigidbody2D is left to attach to. The begin counted below shows that the
  // collider still takes part.
  EXPECT_EQ(bubble->GetComponent<BoxCollider2D>()->attachedRigidbody(), nullptr);
  EXPECT_EQ(CountBegins("Bubble", "Passer"), 1);
}

// The check is the end of each pass, when the world is destroyed. Parenting comes after creation,
// so either object can be the older one without changing the hierarchy.
TEST(PhysicsTeardown, AWorldGoesDownSafelyWhicheverOfBodyAndColliderGoesFirst) {
  for (const bool bodyFirst : {true, false}) {
    SCOPED_TRACE(bodyFirst ? "body's object made first" : "collider's object made first");
    World world;
    SceneObject* bubble = bodyFirst ? nullptr : world.CreateObject("Bubble");
    SceneObject* target = world.CreateObject("Target");
    if (bodyFirst) bubble = world.CreateObject("Bubble");
    bubble->SetParent(target);
    target->AddComponent<Rigidbody2D>();
    bubble->AddComponent<BoxCollider2D>()->isTrigger = true;
    SceneObject* zone = world.CreateObject("Zone");
    zone->AddComponent<CircleCollider2D>()->isTrigger = true;
    world.Service<PhysicsWorld>().Simulate(0.02f);
    world.Service<PhysicsWorld>().Simulate(0.02f);
  }
}

// Runs a small shower of spinning balls onto a floor through a trigger and records where
// everything ends up and what began when.
std::vector<float> Shower() {
  World world;
  PhysicsWorld& physics = world.Service<PhysicsWorld>();
  // The log outlives each world, so without this the second run's record would also hold the first
  // run's begins.
  Begins().clear();
  SceneObject* floor = world.CreateObject("Floor");
  floor->transform().localPosition = {0, -3, 0};
  floor->AddComponent<BoxCollider2D>()->size = {20, 1};
  SceneObject* zone = world.CreateObject("Zone");
  zone->AddComponent<BoxCollider2D>()->size = {20, 0.5f};
  zone->GetComponent<BoxCollider2D>()->isTrigger = true;
  std::vector<SceneObject*> balls;
  for (int i = 0; i < 12; ++i) {
    SceneObject* ball = world.CreateObject("Ball" + std::to_string(i));
    // Four columns 0.4 apart, each ball 0.3 higher than the last: ball 5 starts at x -0.2, y 2.5.
    // Neighbours are at least 0.5 apart, more than the 0.4 diameter, so none overlap at the start.
    ball->transform().localPosition = {(i % 4) * 0.4f - 0.6f, 1.0f + i * 0.3f, 0};
    ball->AddComponent<Rigidbody2D>()->AddTorque(i % 2 ? 1.0f : -1.0f);
    ball->AddComponent<CircleCollider2D>()->radius = 0.2f;
    ball->AddComponent<BeginLog>();
    balls.push_back(ball);
  }
  // Two seconds. The highest ball starts at 4.3 and the floor's top is at -2.5, a free fall of
  // about 1.2 seconds.
  for (int i = 0; i < 120; ++i) physics.Simulate(1.0f / 60.0f);
  std::vector<float> record;
  for (SceneObject* ball : balls) {
    record.push_back(ball->transform().Position().x);
    record.push_back(ball->transform().Position().y);
    record.push_back(ball->transform().RotationZ());
  }
  // Cuts off "Ball", so "Ball7" gives 7. Only balls carry a BeginLog here, so a number always
  // follows. Keeping the log's order makes a changed order of begins count as a difference.
  for (const Begin& b : Begins()) record.push_back(static_cast<float>(std::stoi(b.receiver.substr(4))));
  return record;
}

TEST(PhysicsDeterminism, TheSameSceneGivesTheSameResult) {
  const std::vector<float> first = Shower();
  // Compared bit for bit with no tolerance, since the runs must match and not merely come close.
  EXPECT_EQ(Shower(), first);
}

}  // namespace
}  // namespace physics_test
