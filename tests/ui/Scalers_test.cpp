// Pulses, pop-ins and spins: driven by scaled frame time, never past their end scales.
#include <gtest/gtest.h>

#include <vector>

#include "UiKitTestSupport.h"
#include "ui/ButtonScaler.h"
#include "ui/ObjectRotator.h"
#include "ui/ObjectsRotator.h"
#include "ui/PopUpScaler.h"
#include "ui/RectScaler.h"
#include "support/TestRuntime.h"

using namespace platform;
using namespace uikit_test;

namespace {

// The two pulsing component types behave alike.
template <class T>
class PulseScalers : public UiKitTest {
 protected:
  using UiKitTest::UiKitTest;
  // Declared here and not in the base fixture, so it is built after the base class's runtime and
  // destroyed before it.
  World world;
};
using PulseTypes = ::testing::Types<ButtonScaler, RectScaler>;
TYPED_TEST_SUITE(PulseScalers, PulseTypes);

// Each frame moves a half-pulse far past its end.
template <class T>
class PulseScalersAtHighSpeed : public PulseScalers<T> {
 protected:
  // At 20 times speed a 0.25 s frame counts as 5 s of scaled time, against a half-pulse of 0.2 s.
  PulseScalersAtHighSpeed() : PulseScalers<T>(test_support::AtGameSpeed(20.0f)) {}
};
TYPED_TEST_SUITE(PulseScalersAtHighSpeed, PulseTypes);

TYPED_TEST(PulseScalers, InactiveStaysAtRestAndEnds) {
  auto* scaler = Build<TypeParam>(this->world, "Badge", {{"_initialScale", {2, 2, 2}}});
  // Holds before any frame has run: the load inside Build ends as Build returns, and enabling the
  // component there already applies _initialScale.
  EXPECT_EQ(scaler->gameObject().transform().localScale, (Vec3{2, 2, 2}));
  RunFrame(this->world);
  EXPECT_EQ(scaler->gameObject().transform().localScale, (Vec3{2, 2, 2}));
  // An inactive scaler leaves no task behind, not even one waiting for the flag.
  EXPECT_EQ(this->world.TaskCount(), 0u);
}

TYPED_TEST(PulseScalers, DisabledMidPulseEndsExactlyAtRest) {
  auto* scaler = Build<TypeParam>(this->world, "Badge", {{"isActive", true}, {"_initialScale", {0.9, 0.9, 0.9}}});
  // A reference into the transform, so each later check reads the current scale and not a copy.
  Vec3& scale = scaler->gameObject().transform().localScale;
  for (int frame = 0; frame < 5; ++frame) RunFrame(this->world);
  // Without this the test could pass on a pulse that never started, since the scale would still be
  // 0.9 after disabling.
  ASSERT_GT(scale.x, 0.9f);  // mid-grow
  // No frame runs between this call and the check, so disabling itself must put the scale back.
  scaler->SetEnabled(false);
  EXPECT_EQ(scale, (Vec3{0.9f, 0.9f, 0.9f}));
  // Gives a leftover pulse 30 frames to write the scale again.
  for (int frame = 0; frame < 30; ++frame) RunFrame(this->world);
  EXPECT_EQ(scale, (Vec3{0.9f, 0.9f, 0.9f}));
}

TYPED_TEST(PulseScalersAtHighSpeed, AHugeFrameNeverOvershootsAndLandsOnTheExactPeak) {
  // No scales are set, so the defaults apply: rest at 1 and peak at 1.05.
  auto* scaler = Build<TypeParam>(this->world, "Badge", {{"isActive", true}});
  const Vec3& scale = scaler->gameObject().transform().localScale;
  bool sawPeak = false;
  for (int frame = 0; frame < 12; ++frame) {
    RunFrame(this->world, 0.25);
    EXPECT_GE(scale.x, 1.0f);
    EXPECT_LE(scale.x, 1.05f);
    // The comparison is exact, so a grow that stopped just short of 1.05 would not count. The flag
    // collects over all 12 frames because the scale leaves the peak again.
    sawPeak = sawPeak || scale == Vec3{1.05f, 1.05f, 1.05f};
  }
  EXPECT_TRUE(sawPeak);
}

TYPED_TEST(PulseScalers, ClearingTheFlagLetsTheGroupFinishThenRests) {
  auto* scaler = Build<TypeParam>(this->world, "Badge", {{"isActive", true}, {"_count", 1}, {"_delay", 0.5}});
  const Vec3& scale = scaler->gameObject().transform().localScale;
  // Clears the flag only after the pulse has had a frame to begin, so there is a group left to
  // finish.
  RunFrame(this->world, 0.1);
  scaler->isActive = false;
  // One pulse is 2 x 0.2 s, then the 0.5 s rest; the task ends after it.
  for (int frame = 0; frame < 20; ++frame) RunFrame(this->world, 0.1);
  // Pulse and rest take 0.4 + 0.5 = 0.9 s, and 20 frames of 0.1 s give 2 s. A further group would
  // have had time to start, and its task would still be counted below.
  EXPECT_EQ(scale, (Vec3{1, 1, 1}));
  EXPECT_EQ(this->world.TaskCount(), 0u);
}

class PopIn : public UiKitTest {
 protected:
  World world;
};

// Uses an untouched second object as the yardstick, so the test needs no knowledge of the pop's
// curve or length.
TEST_F(PopIn, ASecondScaleRestartsFromNothingAndEndsAtFull) {
  auto* fresh = Build<PopUpScaler>(world, "Fresh");
  auto* twice = Build<PopUpScaler>(world, "Twice");
  const Vec3& freshScale = fresh->gameObject().transform().localScale;
  const Vec3& twiceScale = twice->gameObject().transform().localScale;

  twice->Scale();
  EXPECT_EQ(twiceScale, (Vec3{0, 0, 0}));
  RunFrame(world);
  RunFrame(world);
  // Makes sure the first pop has made progress, or the restart would have nothing to discard.
  ASSERT_GT(twiceScale.x, 0.0f);

  // Both pops start with no frame between them, so they must stay in step from here.
  twice->Scale();
  fresh->Scale();
  EXPECT_EQ(twiceScale, (Vec3{0, 0, 0}));
  // From here on the restarted pop shows exactly what a first pop shows: the old one is gone.
  for (int frame = 0; frame < 12; ++frame) {
    RunFrame(world);
    // If the first pop's task were still running, it would write a scale two frames ahead of the
    // fresh one.
    EXPECT_EQ(twiceScale, freshScale) << "frame " << frame;
    EXPECT_LE(twiceScale.x, 1.0f);
  }
  EXPECT_EQ(twiceScale, (Vec3{1, 1, 1}));
  EXPECT_EQ(world.TaskCount(), 0u);
}

TEST_F(PopIn, PopsTheObjectItIsPointedAt) {
  // Must exist before Build, because the "_transform" field is resolved by name while the fields
  // are being set.
  SceneObject* panel = world.CreateObject("Panel");
  auto* scaler = Build<PopUpScaler>(world, "Driver", {{"_transform", "Panel"}, {"_finalScale", {2, 2, 1}}});
  scaler->Scale();
  EXPECT_EQ(panel->transform().localScale, (Vec3{0, 0, 0}));
  for (int frame = 0; frame < 10; ++frame) RunFrame(world);
  EXPECT_EQ(panel->transform().localScale, (Vec3{2, 2, 1}));
  // The driver's own object keeps its scale when another transform is given.
  EXPECT_EQ(scaler->gameObject().transform().localScale, (Vec3{1, 1, 1}));
}

class Rotators : public UiKitTest {
 protected:
  using UiKitTest::UiKitTest;
  World world;
};

class RotatorsAtDoubleSpeed : public Rotators {
 protected:
  RotatorsAtDoubleSpeed() : Rotators(test_support::AtGameSpeed(2.0f)) {}
};

TEST_F(RotatorsAtDoubleSpeed, OneObjectTurnsBySpeedTimesFrameTime) {
  auto* rotator = Build<ObjectRotator>(world, "Gem", {{"_speed", {0, 0, 90}}});
  RunFrame(world, 0.25);
  // 90 degrees per second x 0.25 s x speed 2 = 45 degrees.
  EXPECT_FLOAT_EQ(rotator->gameObject().transform().localEulerAngles.z, 45.0f);
  rotator->SetEnabled(false);
  RunFrame(world, 0.25);
  // A rotator still turning would have reached 90 by now.
  EXPECT_FLOAT_EQ(rotator->gameObject().transform().localEulerAngles.z, 45.0f);
}

TEST_F(Rotators, AListTurnsEachTargetByItsSpeedEachPhysicsStep) {
  SceneObject* a = world.CreateObject("A");
  SceneObject* b = world.CreateObject("B");
  auto* rotator = Build<ObjectsRotator>(
      world, "Spinner", {{"_objects", {{{"target", "A"}, {"speed", {10, 0, 100}}}, {{"target", "B"}, {"speed", {0, 0, -50}}}}}});
  ASSERT_EQ(Time::fixedDeltaTime, 0.02f);  // the physics step the turns are counted in
  // Physics steps are run directly here, so the pending starts have to be run by hand first.
  world.RunPendingStarts();
  world.RunFixedUpdate();
  world.RunFixedUpdate();
  // Two steps of 0.02 s make 0.04 s: 10 gives 0.4, 100 gives 4 and -50 gives -2 degrees.
  EXPECT_FLOAT_EQ(a->transform().localEulerAngles.x, 0.4f);
  EXPECT_FLOAT_EQ(a->transform().localEulerAngles.z, 4.0f);
  EXPECT_FLOAT_EQ(b->transform().localEulerAngles.z, -2.0f);
  // The spinner is not in its own list, so it stays still.
  EXPECT_EQ(rotator->gameObject().transform().localEulerAngles, (Vec3{}));
}

TEST_F(Rotators, AnEmptyListTurnsNothing) {
  // No fields are set, so the list is left at its default.
  auto* rotator = Build<ObjectsRotator>(world, "Spinner");
  world.RunPendingStarts();
  world.RunFixedUpdate();
  EXPECT_EQ(rotator->gameObject().transform().localEulerAngles, (Vec3{}));
}

}  // namespace
