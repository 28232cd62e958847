/*
 * Raises kills on the shared static channel and checks that a particle burst starts for its own
 * kind and stays still for the others. The two objects get their kind and burst settings between
 * BeginLoad and EndLoad.
 */
#include "run/KillFx.h"

#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/render/ParticleSystem.h"
#include "run/Emoji.h"
#include "run/RunFeedbackTestSupport.h"

struct KillFxTestAccess {
  static void SetEmotion(KillFx& fx, Emotion emotion) { fx._emotion = emotion; }
};

namespace {

using KillFxTest = run_feedback_test::FeedbackTest;

TEST_F(KillFxTest, EachEffectPlaysOnlyForItsKind) {
  platform::ParticleSystem* bursts[2] = {};
  const Emotion kinds[2] = {Emotion::Enemy, Emotion::Gem};
  world.BeginLoad();
  for (int i = 0; i < 2; ++i) {
    auto* object = world.CreateObject("Fx");
    bursts[i] = object->AddComponent<platform::ParticleSystem>();
    bursts[i]->playOnAwake = false;
    bursts[i]->burstCount = 3;
    KillFxTestAccess::SetEmotion(*object->AddComponent<KillFx>(), kinds[i]);
  }
  world.EndLoad();

  // Neither object has this kind, so both must stay still.
  Emoji::onKill.Raise(Emotion::Friend);
  EXPECT_FALSE(bursts[0]->isPlaying());
  EXPECT_FALSE(bursts[1]->isPlaying());

  Emoji::onKill.Raise(Emotion::Gem);
  EXPECT_FALSE(bursts[0]->isPlaying());
  EXPECT_TRUE(bursts[1]->isPlaying());

  // The gem burst is already running from the raise before, so just the enemy one is checked.
  Emoji::onKill.Raise(Emotion::Enemy);
  EXPECT_TRUE(bursts[0]->isPlaying());
}

}  // namespace
