/*
 * Raises the game's static channels and reads from the trace which audio sources were played. A
 * scene built in code gives each source slot of Sounds its own object and clip, keyed by field
 * name, so that expectations can name the field. Event cases run from a table, the random choice
 * between two enemy sounds is tested over several seeds, and the last tests cover the sound
 * switch, both as stored before the start and as toggled during play.
 */
#include "run/Sounds.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/content/Assets.h"
#include "platform/core/SceneObject.h"
#include "platform/prefs/PrefsStore.h"
#include "run/Emoji.h"
#include "run/Weapon.h"
#include "run/RunFeedbackTestSupport.h"
#include "shop/UnlockerKills.h"
#include "ui/Toggle.h"
#include "support/CaseNames.h"
#include "support/TestRuntime.h"

using platform::AudioSource;

// Maps each private field's name to the address of the field, so the scene can fill the slots in a
// loop and keep the same names for lookup.
struct SoundsTestAccess {
  static std::map<std::string, AudioSource**> Slots(Sounds& s) {
    return {{"_attack1", &s._attack1},       {"_attack2", &s._attack2}, {"_killEnemy1", &s._killEnemy1},
            {"_killEnemy2", &s._killEnemy2}, {"_killGem", &s._killGem}, {"_gameOver", &s._gameOver},
            {"_unlock", &s._unlock}};
  }
};

namespace {

// Sounds with its seven sources, each on an object of its own with a two-second clip.
struct SoundsScene {
  // The slots are filled before EndLoad, while the load is still open.
  explicit SoundsScene(platform::World& world) {
    world.BeginLoad();
    auto* root = world.CreateObject("Sounds");
    auto* sounds = root->AddComponent<Sounds>();
    for (auto& [field, slot] : SoundsTestAccess::Slots(*sounds)) {
      auto* source = world.CreateObject("Source" + field, root)->AddComponent<AudioSource>();
      // The sources point at a member of this struct, so a scene must not be moved or copied once
      // it is built.
      source->clip = &clip;
      *slot = source;
      sources[field] = source;
    }
    world.EndLoad();
  }
  platform::AudioClip clip{"clip", "clip.wav", 2.0f};
  std::map<std::string, AudioSource*> sources;
};

// Lists the first argument of each sound entry in the order played; repeated plays appear
// repeatedly.
std::vector<std::string> PlayedSounds(const RecordedTrace& trace) {
  std::vector<std::string> names;
  for (const auto& args : trace.Args("platform", "sound")) names.push_back(args[0]);
  return names;
}

class SoundsTest : public run_feedback_test::FeedbackTest {
 protected:
  void MakeSounds() { _scene = std::make_unique<SoundsScene>(world); }
  std::vector<std::string> Played() const { return PlayedSounds(trace); }
  std::map<std::string, AudioSource*>& sources() { return _scene->sources; }

 private:
  std::unique_ptr<SoundsScene> _scene;
};

// One table row: the event to raise and the exact list of sources it must play. An empty list
// means silence.
struct Cue {
  const char* name;
  void (*raise)();
  std::vector<std::string> sounds;
};

class SoundsCueTest : public SoundsTest, public ::testing::WithParamInterface<Cue> {};

TEST_P(SoundsCueTest, EachEventPlaysItsSource) {
  MakeSounds();
  GetParam().raise();
  EXPECT_EQ(Played(), GetParam().sounds);
}

INSTANTIATE_TEST_SUITE_P(
    SoundCues, SoundsCueTest,
    ::testing::Values(Cue{"SwingFromTheLeft", [] { Weapon::onAttack.Raise(true); }, {"_attack1"}},
                      Cue{"SwingFromTheRight", [] { Weapon::onAttack.Raise(false); }, {"_attack2"}},
                      Cue{"Gem", [] { Emoji::onKill.Raise(Emotion::Gem); }, {"_killGem"}},
                      Cue{"Friend", [] { Emoji::onKill.Raise(Emotion::Friend); }, {}},
                      Cue{"Miss", [] { Emoji::onMiss.Raise(); }, {"_gameOver"}},
                      Cue{"Unlock", [] { UnlockerKills::onUnlock.Raise(3); }, {"_unlock"}},
                      Cue{"TwoGemsRestartTheSound",
                          [] {
                            // No frame passes between the two raises, so the second comes while
                            // the two-second clip is still running. It must start the sound again,
                            // which gives two entries.
                            Emoji::onKill.Raise(Emotion::Gem);
                            Emoji::onKill.Raise(Emotion::Gem);
                          },
                          {"_killGem", "_killGem"}}), test_support::CaseName());

TEST(SeededSounds, AnEnemyCutPlaysEitherVariantAndTheSeedDecidesWhich) {
  // A game of its own for each cut, started from the seed, and gone before the next.
  auto cutWithSeed = [](uint64_t seed) {
    // The runtime comes first because the scene needs its world, and the trace is there before the
    // cut is raised.
    platform::Runtime runtime{test_support::CodeRuntimeOptions(seed)};
    RecordedTrace trace;
    SoundsScene scene(runtime.world());
    Emoji::onKill.Raise(Emotion::Enemy);
    const std::vector<std::string> played = PlayedSounds(trace);
    return played.empty() ? std::string("nothing") : played.back();
  };
  std::set<std::string> heard;
  // Each seed is played twice and must give the same variant both times. Across the sixteen seeds
  // both variants must turn up, so a choice that ignored the seed and stuck to one sound would
  // fail.
  for (uint64_t seed = 1; seed <= 16; ++seed) {
    const std::string first = cutWithSeed(seed);
    EXPECT_TRUE(first == "_killEnemy1" || first == "_killEnemy2") << first;
    EXPECT_EQ(cutWithSeed(seed), first) << "the same seed, another variant: seed " << seed;
    heard.insert(first);
  }
  EXPECT_EQ(heard.size(), 2u) << "one variant never plays";
}

TEST_F(SoundsTest, SoundOffPlaysNothingButAnUnlockStillStopsTheGameOverSound) {
  // Stored before Sounds is created, so that it starts switched off.
  platform::PrefsStore::SetInt("soundOff", 1);
  MakeSounds();
  sources()["_gameOver"]->Play();  // still ringing from before the switch
  ASSERT_TRUE(sources()["_gameOver"]->isPlaying());
  // The direct Play above may leave an entry of its own, so the test compares counts instead of
  // expecting an empty list.
  const size_t before = Played().size();

  Weapon::onAttack.Raise(true);
  Emoji::onKill.Raise(Emotion::Enemy);
  Emoji::onMiss.Raise();
  UnlockerKills::onUnlock.Raise(0);

  EXPECT_EQ(Played().size(), before);
  EXPECT_FALSE(sources()["_gameOver"]->isPlaying());
  EXPECT_FALSE(sources()["_unlock"]->isPlaying());
}

TEST_F(SoundsTest, OnlyTheSoundKeyFlipsTheSwitch) {
  // No key is stored here, so sound starts on. The two foreign keys must leave it so, and the gem
  // is heard.
  MakeSounds();
  Toggle::onChangeValue.Raise("vibrationOff");
  Toggle::onChangeValue.Raise("music");
  Emoji::onKill.Raise(Emotion::Gem);
  EXPECT_EQ(Played(), std::vector<std::string>{"_killGem"});

  // Raising the key flips the state: the count stays at 1 while sound is off, and the second raise
  // brings it back, giving 2.
  Toggle::onChangeValue.Raise("soundOff");
  Emoji::onKill.Raise(Emotion::Gem);
  EXPECT_EQ(Played().size(), 1u);

  Toggle::onChangeValue.Raise("soundOff");
  Emoji::onKill.Raise(Emotion::Gem);
  EXPECT_EQ(Played().size(), 2u);
}

}  // namespace
