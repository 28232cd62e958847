#include <algorithm>

#include "PhysicsTestSupport.h"

namespace physics_test {
namespace {

struct PairCase {
  const char* name;
  bool ballIsTrigger;
  bool zoneIsTrigger;
};
const PairCase kPairs[] = {
    {"solid ball through a trigger", false, true},
    {"trigger ball through a trigger", true, true},
    {"trigger ball through a solid zone", true, false},
};

TEST_F(PhysicsTest, AFallThroughATriggerBeginsOncePerEntryOnBothSides) {
  for (const PairCase& c : kPairs) {
    SCOPED_TRACE(c.name);
    Begins().clear();
    SceneObject* zone = Zone("Zone", "Finish", {0, 0}, {10, 0.5f}, c.zoneIsTrigger);
    SceneObject* ball = Ball("Ball", {0, 1}, 0.25f, c.ballIsTrigger);
    // About a second: through the zone and well below it.
    Steps(60);
    ASSERT_LT(ball->transform().Position().y, -1.0f);
    EXPECT_EQ(CountBegins("Ball", "Zone"), 1);
    EXPECT_EQ(CountBegins("Zone", "Ball"), 1);
    EXPECT_EQ(Begins().size(), 2u);
    for (const Begin& b : Begins()) EXPECT_EQ(b.otherTag, b.other == "Zone" ? "Finish" : "Untagged");

    // Thrown again from above: a new entry, a new begin.
    Body(ball).SetVelocity({0, 0});
    ball->transform().localPosition = {0, 1, 0};
    Steps(60);
    EXPECT_EQ(CountBegins("Ball", "Zone"), 2);
    EXPECT_EQ(CountBegins("Zone", "Ball"), 2);
    world.Destroy(zone);
    world.Destroy(ball);
    world.EndFrame();
  }
}

TEST_F(PhysicsTest, StayingInsideATriggerBeginsNoMore) {
  physics.SetGravity({0, 0});
  Zone("Zone", "Finish", {0, 0}, {4, 4});
  Ball("Ball", {0, 0});
  Steps(30);
  EXPECT_EQ(CountBegins("Ball", "Zone"), 1);
  EXPECT_EQ(CountBegins("Zone", "Ball"), 1);
  EXPECT_EQ(Begins().size(), 2u);
}

TEST_F(PhysicsTest, ATriggerOnAChildOfTheBodyReachesTheBodysObject) {
  // A target's speech bubble: a box trigger on a child, fixed to the target's body.
  physics.SetGravity({0, 0});
  SceneObject* target = Ball("Target", {0, 0});
  SceneObject* bubble = world.CreateObject("Bubble", target);
  bubble->transform().localPosition = {1.5f, 0, 0};
  bubble->AddComponent<BoxCollider2D>()->isTrigger = true;
  Zone("Blade", "Player", {1.5f, 0}, {0.2f, 0.2f});
  Steps(1);
  EXPECT_EQ(bubble->GetComponent<BoxCollider2D>()->attachedRigidbody(), &Body(target));
  EXPECT_EQ(CountBegins("Target", "Blade"), 1);
  EXPECT_EQ(CountBegins("Blade", "Bubble"), 1);
  EXPECT_EQ(Begins().size(), 2u);
}

// Retires its own object on the first begin it gets, as a target does when it is cut.
class RetireOnBegin : public Component {
 public:
  void OnTriggerEnter2D(Collider&) override { gameObject().SetActive(false); }
};
const bool kRetireRegistered = [] {
  ComponentTypes::Register<RetireOnBegin>("PhysicsTestRetireOnBegin");
  return true;
}();

TEST_F(PhysicsTest, ATargetRetiredByAHandlerGetsNoMoreOfItsContacts) {
  SceneObject* ball = Ball("Ball", {0, 0});
  ball->AddComponent<RetireOnBegin>();
  Zone("Blade", "Player", {0, 0}, {1, 1});
  Zone("Floor", "Finish", {0, 0}, {1, 1});
  Zone("Wall", "Untagged", {0, 0}, {1, 1});
  physics.Simulate(0.02f);
  // The first begin it got retired it: the begins of the other zones are skipped on both sides.
  ASSERT_EQ(std::count_if(Begins().begin(), Begins().end(), [](const Begin& b) { return b.receiver == "Ball"; }), 1);
  const std::string cutBy = std::find_if(Begins().begin(), Begins().end(), [](const Begin& b) {
                              return b.receiver == "Ball";
                            })->other;
  for (const char* zone : {"Blade", "Floor", "Wall"})
    if (zone != cutBy) {
      EXPECT_EQ(CountBegins(zone, "Ball"), 0) << zone;
    }
  EXPECT_FALSE(ball->activeInHierarchy());

  // Out of the simulation: gravity no longer moves it and nothing touches it.
  const size_t delivered = Begins().size();
  const Vec3 retiredAt = ball->transform().Position();
  Steps(30);
  EXPECT_EQ(Begins().size(), delivered);
  EXPECT_EQ(ball->transform().Position(), retiredAt);
}

TEST_F(PhysicsTest, ABladeUnderATurningPivotIsFollowedBeforeTheStep) {
  struct SwingCase {
    const char* name;
    float pivotScaleX;  // the right rest pose is mirrored in x
    float restAngle, swungAngle;
  };
  const SwingCase cases[] = {
      {"from the left pose", 1.0f, 0.0f, 90.0f},
      {"from the mirrored right pose", -1.0f, 0.0f, 270.0f},
  };
  physics.SetGravity({0, 0});
  for (const SwingCase& c : cases) {
    SCOPED_TRACE(c.name);
    Begins().clear();
    SceneObject* pivot = world.CreateObject("Pivot");
    pivot->transform().localScale = {c.pivotScaleX, 1, 1};
    pivot->transform().localEulerAngles.z = c.restAngle;
    SceneObject* model = world.CreateObject("Model", pivot);
    Zone("Blade", "Player", {2, 0}, {1, 0.3f}, true, model);
    SceneObject* target = Ball("Target", {0, 2});
    Steps(3);
    EXPECT_TRUE(Begins().empty());

    pivot->transform().localEulerAngles.z = c.swungAngle;  // the blade now lies across the target
    physics.Simulate(1.0f / 60.0f);
    EXPECT_EQ(CountBegins("Target", "Blade"), 1);
    EXPECT_EQ(CountBegins("Blade", "Target"), 1);
    world.Destroy(pivot);
    world.Destroy(target);
    world.EndFrame();
  }
}

TEST_F(PhysicsTest, AColliderScaledToNothingTakesNoPartUntilItGrowsBack) {
  physics.SetGravity({0, 0});
  SceneObject* zone = Zone("Zone", "Finish", {0, 0}, {1, 1});
  zone->transform().localScale = {0, 0, 1};
  Ball("Ball", {0, 0});
  Steps(3);
  EXPECT_TRUE(Begins().empty());
  zone->transform().localScale = {1, 1, 1};
  Steps(1);
  EXPECT_EQ(CountBegins("Ball", "Zone"), 1);
}

TEST_F(PhysicsTest, AnOutlineChangedInPlaceIsTakenUpAtTheNextStep) {
  // Nothing moves: only the fields of the outlines change.
  physics.SetGravity({0, 0});
  SceneObject* zone = Zone("Zone", "Finish", {0, 0}, {1, 1});
  SceneObject* ball = Ball("Ball", {3, 0});
  Steps(3);
  EXPECT_TRUE(Begins().empty());
  ball->GetComponent<CircleCollider2D>()->radius = 2.75f;
  Steps(1);
  EXPECT_EQ(CountBegins("Ball", "Zone"), 1);

  // The zone's outline moved off and back again: a new entry.
  zone->GetComponent<BoxCollider2D>()->offset = {10, 0};
  Steps(1);
  zone->GetComponent<BoxCollider2D>()->offset = {0, 0};
  Steps(1);
  EXPECT_EQ(CountBegins("Ball", "Zone"), 2);
}

}  // namespace
}  // namespace physics_test
