/*
 * Checks how a particle area fades as kills are raised, then hides, and what the next run start
 * gives back. The component gets its colour before loading ends and is then driven by events, with
 * the results read from the particles' material and the object's active flag. One object goes
 * through all the steps, so each relies on the state the last one left.
 */
#include "run/AreaAlphaChanger.h"

#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/render/ParticleSystem.h"
#include "run/Emoji.h"
#include "run/UI.h"
#include "run/RunFeedbackTestSupport.h"

struct AreaAlphaChangerTestAccess {
  static void SetColor(AreaAlphaChanger& area, platform::Color color) { area._particlesColor = color; }
};

namespace {

using AreaAlphaChangerTest = run_feedback_test::FeedbackTest;

TEST_F(AreaAlphaChangerTest, FadesOverFiveKillsHidesOnTheSixthAndARunStartRestoresOnlyAlpha) {
  world.BeginLoad();
  auto* object = world.CreateObject("Area");
  auto* particles = object->AddComponent<platform::ParticleSystem>();
  AreaAlphaChangerTestAccess::SetColor(*object->AddComponent<AreaAlphaChanger>(), {0.2f, 0.4f, 0.6f, 1.0f});
  world.EndLoad();

  UI::onGameStart.Raise();
  const float alphas[] = {0.8f, 0.6f, 0.4f, 0.2f, 0.0f};
  for (float alpha : alphas) {
    Emoji::onKill.Raise(Emotion::Gem);
    EXPECT_NEAR(particles->materialColor.a, alpha, 1e-5f);
  }
  EXPECT_FLOAT_EQ(particles->materialColor.b, 0.6f);
  EXPECT_TRUE(object->activeSelf());

  // Alpha is already 0, so this kill hides the object instead of taking alpha to -0.2.
  Emoji::onKill.Raise(Emotion::Enemy);
  EXPECT_FALSE(object->activeSelf());
  EXPECT_NEAR(particles->materialColor.a, 0.0f, 1e-5f);

  // The restore reaches the component although its object is inactive, so it must go on hearing
  // run starts while hidden.
  UI::onGameStart.Raise();
  EXPECT_FALSE(object->activeSelf());
  EXPECT_EQ(particles->materialColor, (platform::Color{0.2f, 0.4f, 0.6f, 1.0f}));

  // Brought back by the scene, it fades from full alpha again.
  object->SetActive(true);
  Emoji::onKill.Raise(Emotion::Enemy);
  EXPECT_NEAR(particles->materialColor.a, 0.8f, 1e-5f);
}

}  // namespace
