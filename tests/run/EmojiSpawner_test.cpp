#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "run/EmojiSpawner.h"
#include "run/TargetTestSupport.h"
#include "run/UI.h"
#include "support/TestRuntime.h"

using namespace run_test;

struct EmojiSpawnerTestAccess {
  static void SetPool(EmojiSpawner& s, std::vector<Emoji*> pool) { s._emojis = std::move(pool); }
  static float DelayMin(const EmojiSpawner& s) { return s._delayMin; }
  static float DelayMax(const EmojiSpawner& s) { return s._delayMax; }
  static bool IsPlaying(const EmojiSpawner& s) { return s._isPlaying; }
};

namespace {

class EmojiSpawnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 3; ++i) targets.push_back(MakeTarget(world, pictures, "Emoji " + std::to_string(i)));
    std::vector<Emoji*> pool;
    for (const TargetObjects& t : targets) pool.push_back(t.emoji);
    world.BeginLoad();
    spawner = world.CreateObject("Spawner")->AddComponent<EmojiSpawner>();
    EmojiSpawnerTestAccess::SetPool(*spawner, pool);
    world.EndLoad();
    RunFrame(world);
  }

  // Which pool entries are in the air.
  std::vector<bool> Flying() const {
    std::vector<bool> flying;
    for (const TargetObjects& t : targets) flying.push_back(t.root->activeSelf());
    return flying;
  }
  std::vector<bool> None() const { return std::vector<bool>(targets.size(), false); }

  platform::Runtime runtime{test_support::CodeRuntimeOptions(11)};
  platform::World& world = runtime.world();
  TargetPictures pictures;
  std::vector<TargetObjects> targets;
  EmojiSpawner* spawner = nullptr;
};

// The index moves on before use, so the first throw after the scene loads takes the second entry.
TEST_F(EmojiSpawnerTest, FirstThrowComesOneSecondAfterTheRunStartsAndTakesTheSecondEntry) {
  UI::onGameStart.Raise();
  RunFrames(world, 59);
  EXPECT_EQ(Flying(), None());
  RunFrame(world);
  EXPECT_EQ(Flying(), (std::vector<bool>{false, true, false}));
  // The bounds were lowered once, so the next wait is drawn from 0.499..0.999.
  EXPECT_FLOAT_EQ(EmojiSpawnerTestAccess::DelayMin(*spawner), 0.499f);
  EXPECT_FLOAT_EQ(EmojiSpawnerTestAccess::DelayMax(*spawner), 0.999f);
  RunFrames(world, 29);
  EXPECT_FALSE(targets[2].root->activeSelf());
  RunFrames(world, 31);
  EXPECT_TRUE(targets[2].root->activeSelf());
}

TEST_F(EmojiSpawnerTest, MissDuringTheOpeningWaitEndsTheRunWithNoThrow) {
  UI::onGameStart.Raise();
  RunFrames(world, 30);
  Emoji::onMiss.Raise();
  RunFrames(world, 120);
  EXPECT_EQ(Flying(), None());
  EXPECT_EQ(world.TaskCount(), 0u);
  EXPECT_FALSE(EmojiSpawnerTestAccess::IsPlaying(*spawner));
}

TEST_F(EmojiSpawnerTest, MissStopsThrowingAndRetiresEveryTarget) {
  UI::onGameStart.Raise();
  RunFrames(world, 240);
  EXPECT_NE(Flying(), None());
  Emoji::onMiss.Raise();
  EXPECT_EQ(Flying(), None());
  for (const TargetObjects& t : targets) EXPECT_TRUE(t.body->isKinematic());
  EXPECT_EQ(Emoji::onMiss.ListenerCount(), 0u);
  RunFrames(world, 240);
  EXPECT_EQ(Flying(), None());
}

// Another run start while a run goes on adds a second throwing task and a second join; the next
// miss stops both and leaves both.
TEST_F(EmojiSpawnerTest, SecondRunStartDoublesTheThrowingAndOneMissStopsBoth) {
  UI::onGameStart.Raise();
  RunFrames(world, 30);
  UI::onGameStart.Raise();
  EXPECT_EQ(world.TaskCount(), 2u);
  EXPECT_EQ(Emoji::onMiss.ListenerCount(), 2u);
  RunFrames(world, 120);
  Emoji::onMiss.Raise();
  RunFrame(world);
  EXPECT_EQ(world.TaskCount(), 0u);
  EXPECT_EQ(Emoji::onMiss.ListenerCount(), 0u);
  RunFrames(world, 120);
  EXPECT_EQ(Flying(), None());
}

// The pool rotation carries on across runs; the delays start again from 0.5 and 1.
TEST_F(EmojiSpawnerTest, NextRunContinuesThePoolRotationWithFreshDelays) {
  UI::onGameStart.Raise();
  RunFrames(world, 60);
  Emoji::onMiss.Raise();
  UI::onGameStart.Raise();
  EXPECT_EQ(EmojiSpawnerTestAccess::DelayMin(*spawner), 0.5f);
  EXPECT_EQ(EmojiSpawnerTestAccess::DelayMax(*spawner), 1.0f);
  RunFrames(world, 60);
  EXPECT_EQ(Flying(), (std::vector<bool>{false, false, true}));
}

}  // namespace
