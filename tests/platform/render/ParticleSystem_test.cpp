/*
 * Runs particle systems in a real world and checks them in two ways: by their counts and playing
 * state, and by the pixels they leave on a memory surface. Most tests share a fixture that
 * supplies a seeded runtime and a camera; they tune a system, call Play, step frames and then look
 * at the result. Drawing tests make a canvas after the runtime and draw once, after the last step.
 * The seed test builds a separate runtime for each picture, so no random state carries over.
 */
#include "platform/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameRenderer.h"
#include "support/Frames.h"
#include "support/TestRuntime.h"

using namespace platform;
using render_test::Rgb;

namespace {

const Rgb kBackground{0, 0, 0};

void AddCamera(World& world) {
  SceneObject* cameraObject = world.CreateObject("Main Camera");
  cameraObject->tag = "MainCamera";
  // Must match kBackground, because LitPixels counts every pixel of another colour as lit.
  cameraObject->AddComponent<Camera>()->backgroundColor = {0, 0, 0, 1};
}

// The system is tuned before it is attached, and with playOnAwake off it stays idle until a test
// calls Play. Emission ends after 0.1 s, well before the particles die at 0.5 s, so tests can tell
// the two apart.
ParticleSystem* MakeBurst(World& world, int count, Vec2 at = {}) {
  SceneObject* object = world.CreateObject("Burst");
  object->transform().localPosition = {at.x, at.y, 0};
  auto system = std::make_unique<ParticleSystem>();
  system->playOnAwake = false;
  system->burstCount = count;
  system->duration = 0.1f;
  system->startLifetime = 0.5f;
  return object->AddComponent(std::move(system));
}

int LitPixels(render_test::Canvas& canvas) {
  int lit = 0;
  for (int y = 0; y < canvas.surface()->h; ++y)
    for (int x = 0; x < canvas.surface()->w; ++x) lit += canvas.At(x, y) != kBackground;
  return lit;
}

class Particles : public ::testing::Test {
 protected:
  void SetUp() override { AddCamera(world); }
  ParticleSystem* Burst(int count, Vec2 at = {}) { return MakeBurst(world, count, at); }
  void Frame() { test_support::RunFrame(world); }

  Runtime runtime{test_support::CodeRuntimeOptions(7)};
  // Refers into `runtime`, so it has to be declared after it.
  World& world = runtime.world();
};

TEST_F(Particles, ABurstLivesItsLifetimeThenTheSystemStops) {
  ParticleSystem* system = Burst(12);
  EXPECT_FALSE(system->isPlaying());
  system->Play();
  EXPECT_TRUE(system->isPlaying());
  EXPECT_EQ(system->ParticleCount(), 12);
  for (int i = 0; i < 20; ++i) Frame();  // 1/3 s
  EXPECT_EQ(system->ParticleCount(), 12);
  EXPECT_FALSE(system->isEmitting());
  // 32 frames at 60 a second make 0.53 s, just over the lifetime; the system counts as playing
  // until its last particle is gone.
  for (int i = 0; i < 12; ++i) Frame();  // past 0.5 s
  EXPECT_EQ(system->ParticleCount(), 0);
  EXPECT_FALSE(system->isPlaying());
}

TEST_F(Particles, PlayingAgainAddsABurstAndClearRemovesEverything) {
  ParticleSystem* system = Burst(5);
  system->Play();
  Frame();
  // One frame on, the first five particles are still alive, so a second Play that restarted the
  // system would leave 5 instead of 10.
  system->Play();
  EXPECT_EQ(system->ParticleCount(), 10);
  system->Clear();
  EXPECT_EQ(system->ParticleCount(), 0);
}

TEST_F(Particles, ContinuousEmissionFollowsTheRateAndStopEndsIt) {
  ParticleSystem* system = Burst(0);
  system->emissionRate = 60;
  system->duration = 10;
  // Nothing dies of age during the test, so an unchanged count after Stop shows that emission has
  // ended. The tolerance of one allows for rounding in the summed frame times.
  system->startLifetime = 100;
  system->Play();
  for (int i = 0; i < 30; ++i) Frame();  // half a second: 30 particles
  EXPECT_NEAR(system->ParticleCount(), 30, 1);
  system->Stop();
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_NEAR(system->ParticleCount(), 30, 1);
  EXPECT_TRUE(system->isPlaying());  // its particles still live
}

TEST_F(Particles, InactiveSystemsDoNotPlayAndDeactivationClears) {
  ParticleSystem* system = Burst(5);
  system->gameObject().SetActive(false);
  // Play on an inactive object has no effect, and it is not remembered: the test calls it again
  // after reactivating.
  system->Play();
  EXPECT_EQ(system->ParticleCount(), 0);
  system->gameObject().SetActive(true);
  system->Play();
  system->gameObject().SetActive(false);
  EXPECT_EQ(system->ParticleCount(), 0);
  EXPECT_FALSE(system->isPlaying());
}

TEST_F(Particles, ASpawnedCopyKeepsTheTuningButNoParticles) {
  ParticleSystem* system = Burst(5);
  system->gravityModifier = 2;
  system->Play();
  // The source is copied while its five particles are alive, so a copy that took over running
  // state would show here.
  SceneObject* copy = world.Spawn(system->gameObject());
  auto* copied = copy->GetComponent<ParticleSystem>();
  EXPECT_EQ(copied->ParticleCount(), 0);
  EXPECT_FALSE(copied->isPlaying());
  EXPECT_EQ(copied->gravityModifier, 2);
  EXPECT_EQ(copied->burstCount, 5);
}

TEST_F(Particles, ActiveInChildrenSkipsInactiveObjects) {
  SceneObject* root = world.CreateObject("Weapon");
  SceneObject* blade = world.CreateObject("Blade", root);
  SceneObject* spare = world.CreateObject("Spare", root);
  auto* trail = blade->AddComponent<ParticleSystem>();
  spare->AddComponent<ParticleSystem>();
  spare->SetActive(false);
  // The whole list is compared, so the inactive child's system must be absent and the active one
  // listed once.
  EXPECT_EQ(ParticleSystem::ActiveInChildren(*root), std::vector<ParticleSystem*>{trail});
}

TEST(SeededParticles, TheSameSeedDrawsTheSameBurst) {
  // A game of its own for each burst, started from the seed, and gone before the next.
  auto draw = [](uint64_t seed) {
    Runtime seeded{test_support::CodeRuntimeOptions(seed)};
    AddCamera(seeded.world());
    render_test::Canvas canvas(seeded, 108, 192);
    ParticleSystem* system = MakeBurst(seeded.world(), 40);
    system->startSizeMin = system->startSizeMax = 0.3f;
    system->gravityModifier = 1;
    system->Play();
    seeded.StepFrames(10);
    DrawFrame(seeded.world(), canvas.renderer());
    // Without this, two blank pictures would satisfy the equality check below.
    EXPECT_GT(LitPixels(canvas), 0);
    return canvas.Pixels();
  };
  const std::string first = draw(11);
  EXPECT_EQ(draw(11), first);
  // A different seed must change the picture; otherwise the match above could come from drawing
  // that ignores the seed.
  EXPECT_NE(draw(12), first);
}

TEST_F(Particles, GravityPullsABurstDown) {
  render_test::Canvas canvas(runtime, 108, 192);
  ParticleSystem* system = Burst(30);
  // With no starting speed all 30 particles stay together, so gravity alone moves them and one
  // pixel is enough to find them.
  system->startSpeedMin = system->startSpeedMax = 0;
  system->startSizeMin = system->startSizeMax = 0.5f;
  system->gravityModifier = 1;
  system->startLifetime = 5;
  system->Play();
  for (int i = 0; i < 30; ++i) Frame();  // half a second: about 1.27 units, 15 pixels down
  DrawFrame(world, canvas.renderer());
  // The burst started at the centre of the 108 x 192 canvas and has left it; row 111 is 96 + 15.
  EXPECT_EQ(canvas.At(54, 96), kBackground);
  EXPECT_NE(canvas.At(54, 111), kBackground);
}

TEST_F(Particles, MaterialColourTintsParticlesAndTrailColourTheRibbon) {
  render_test::Canvas canvas(runtime, 108, 192);
  SceneObject* blade = world.CreateObject("Blade");
  auto system = std::make_unique<ParticleSystem>();
  system->loop = true;
  system->trailEnabled = true;
  // The ribbon lasts 1 s and the sweep takes a third of a second, so its earliest part is still
  // there when the frame is drawn.
  system->trailTime = 1;
  system->trailWidth = 1;
  system->burstCount = 1;
  system->startSpeedMin = system->startSpeedMax = 0;
  system->startSizeMin = system->startSizeMax = 1;
  system->startLifetime = 100;
  // Without fading, and with a lifetime of 100 s, the particle keeps its full green for the exact
  // comparison.
  system->fadeOut = false;
  system->materialColor = {0, 1, 0, 1};
  system->trailMaterialColor = {1, 0, 0, 1};
  ParticleSystem* trail = blade->AddComponent(std::move(system));
  for (int i = 0; i < 20; ++i) {  // the emitter sweeps two units to the right
    blade->transform().localPosition.x += 0.1f;
    Frame();
  }
  DrawFrame(world, canvas.renderer());
  // The test never calls Play: unlike the bursts above, this system keeps its default playOnAwake
  // and starts by itself.
  EXPECT_TRUE(trail->isPlaying());
  EXPECT_EQ(canvas.At(54, 96), (Rgb{0, 255, 0}));  // the particle born at the start, green
  const Rgb ribbon = canvas.At(72, 96);             // half way along the sweep
  // Red only has to be present, so the check does not depend on the ribbon's strength here; zero
  // green shows that the particle tint is not used.
  EXPECT_GT(ribbon.r, 0);
  EXPECT_EQ(ribbon.g, 0);
  EXPECT_EQ(ribbon.b, 0);
}

}  // namespace
