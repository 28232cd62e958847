#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Time.h"
#include "platform/device/RecordedTrace.h"
#include "platform/render/ParticleSystem.h"
#include "run/TargetTestSupport.h"
#include "run/UI.h"
#include "run/Weapon.h"
#include "run/WeaponControlles.h"
#include "support/TestRuntime.h"

using namespace run_test;

struct WeaponTestAccess {
  static void SetStartZ(Weapon& w, float z) { w._startZ = z; }
  static void ResetRotation(Weapon& w) { w.ResetRotation(); }
};

namespace {

// The pivot with a model under it whose trail is an active particle system.
class WeaponTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.BeginLoad();
    pivot = world.CreateObject("Pivot");
    weapon = pivot->AddComponent<Weapon>();
    platform::SceneObject* model = world.CreateObject("Sword", pivot);
    trail = world.CreateObject("Trail", model);
    trail->AddComponent<platform::ParticleSystem>();
    world.EndLoad();
    RunFrame(world);
  }

  float Z() const { return pivot->transform().EulerAngles().z; }
  platform::Vec3 Scale() const { return pivot->transform().localScale; }
  void ExpectLeftPose() const {
    EXPECT_EQ(Z(), 90.0f);
    EXPECT_EQ(Scale(), (platform::Vec3{1, 1, 1}));
  }
  void ExpectRightPose() const {
    EXPECT_EQ(Z(), 270.0f);
    EXPECT_EQ(Scale(), (platform::Vec3{-1, 1, 1}));
  }
  // Runs frames until the swing under way ends; the z angle of every frame of it.
  std::vector<float> SwingAngles() {
    std::vector<float> angles{Z()};
    for (int i = 0; i < 60 && weapon->isRotating(); ++i) {
      RunFrame(world);
      if (weapon->isRotating()) angles.push_back(Z());
    }
    return angles;
  }

  platform::Runtime runtime{test_support::CodeRuntimeOptions()};
  platform::World& world = runtime.world();
  platform::SceneObject* pivot = nullptr;
  platform::SceneObject* trail = nullptr;
  Weapon* weapon = nullptr;
};

TEST_F(WeaponTest, StartsInTheLeftPoseWithTheModelsTrailAndItsAuthoredState) {
  ExpectLeftPose();
  EXPECT_EQ(weapon->trail(), trail);
  EXPECT_TRUE(trail->activeSelf());
}

// A run starts with one swing from the left, over the top: 90 falls through 0 to -90, and the
// pivot comes to rest on the right with the trail off.
TEST_F(WeaponTest, RunStartSwingsOnceFromTheLeftOverTheTopToTheRight) {
  RecordedTrace trace;
  UI::onGameStart.Raise();
  EXPECT_TRUE(weapon->isRotating());
  EXPECT_TRUE(trail->activeSelf());
  const std::vector<float> angles = SwingAngles();
  for (size_t i = 1; i < angles.size(); ++i) EXPECT_LT(angles[i], angles[i - 1]);
  EXPECT_LT(angles.front(), 90.0f);
  EXPECT_LE(angles.back(), -90.0f + 0.01f);
  EXPECT_GE(angles.back(), -90.0f - 12.01f);  // at most one frame's worth past the half turn
  EXPECT_EQ(trace.Args("channel", "Weapon.onAttack"), std::vector<nlohmann::json>{{true}});
  EXPECT_FALSE(weapon->isRotating());
  EXPECT_FALSE(trail->activeSelf());
  ExpectRightPose();
}

// A tap right after a swing swings back from the right: 270 rises through 360 to 450.
TEST_F(WeaponTest, NextTapSwingsBackFromTheRightWithFalse) {
  WeaponControlles::onAttack.Raise();
  SwingAngles();
  RecordedTrace trace;
  WeaponControlles::onAttack.Raise();
  const std::vector<float> angles = SwingAngles();
  for (size_t i = 1; i < angles.size(); ++i) EXPECT_GT(angles[i], angles[i - 1]);
  EXPECT_GE(angles.back(), 450.0f - 0.01f);
  EXPECT_EQ(trace.Args("channel", "Weapon.onAttack"), std::vector<nlohmann::json>{{false}});
  ExpectLeftPose();
}

TEST_F(WeaponTest, TapDuringASwingIsDropped) {
  RecordedTrace trace;
  WeaponControlles::onAttack.Raise();
  RunFrames(world, 6);
  WeaponControlles::onAttack.Raise();
  RunFrames(world, 30);
  EXPECT_EQ(trace.Args("channel", "Weapon.onAttack").size(), 1u);
  ExpectRightPose();
}

TEST_F(WeaponTest, DisablingMidSwingEndsInTheOppositeRestPoseWithTheTrailOff) {
  WeaponControlles::onAttack.Raise();
  RunFrames(world, 5);
  weapon->SetEnabled(false);
  EXPECT_FALSE(weapon->isRotating());
  EXPECT_FALSE(trail->activeSelf());
  ExpectRightPose();
  RunFrames(world, 30);
  ExpectRightPose();
  // Disabled, it hears no taps.
  WeaponControlles::onAttack.Raise();
  EXPECT_FALSE(weapon->isRotating());
}

// A start angle strictly between the rest poses raises both values and turns clockwise.
TEST_F(WeaponTest, SwingFromBetweenTheRestPosesRaisesFalseThenTrue) {
  pivot->transform().localEulerAngles = {0, 0, 180};
  RecordedTrace trace;
  WeaponControlles::onAttack.Raise();
  EXPECT_EQ(trace.Args("channel", "Weapon.onAttack"), (std::vector<nlohmann::json>{{false}, {true}}));
  RunFrame(world);
  EXPECT_LT(Z(), 180.0f);
}

struct RestCase {
  float startZ;
  bool left;
};

TEST_F(WeaponTest, RestPoseFollowsTheStartAngleOfTheLastSwing) {
  const std::vector<RestCase> cases = {{0, true},      {45, false},  {90, false}, {180, false},
                                       {269.9f, false}, {270, true}, {300, true}};
  for (const RestCase& c : cases) {
    SCOPED_TRACE(c.startZ);
    pivot->transform().localEulerAngles = {0, 0, 33};
    WeaponTestAccess::SetStartZ(*weapon, c.startZ);
    WeaponTestAccess::ResetRotation(*weapon);
    if (c.left)
      ExpectLeftPose();
    else
      ExpectRightPose();
  }
}

}  // namespace
