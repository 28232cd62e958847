/*
 * Checks how long a source counts as playing, and what it reports, when no sound device is open.
 * No real time passes: a test calls Play, moves the platform's clock on with Wait, then asks
 * isPlaying. Sources made by MakeSource point to the fixture's one clip, so a later call also sets
 * the length for the earlier ones, and a test passes the same length each time. A derived fixture
 * repeats the set-up at triple game speed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Assets.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/device/RecordedTrace.h"
#include "platform/audio/AudioTestSupport.h"
#include "support/TestRuntime.h"

using namespace platform;

namespace {

// Sources without a device (a headless runtime starts sound silent): the game's view of a sound
// is its clip's length.
class SilentAudioSource : public ::testing::Test {
 protected:
  // The default argument lets TEST_F build the fixture with no arguments, while a derived fixture
  // can pass other options.
  explicit SilentAudioSource(RuntimeOptions options = test_support::CodeRuntimeOptions()) : runtime(std::move(options)) {}
  AudioSource* MakeSource(const std::string& objectName, float length) {
    _clip.name = "sounds/test.wav";
    _clip.length = length;
    auto* source = world.CreateObject(objectName)->AddComponent<AudioSource>();
    source->clip = &_clip;
    return source;
  }
  static void Wait(double seconds) {
    // Steps of at most 0.1 s, like frames. Repeated subtraction can leave a tiny rest, which the
    // 1e-9 bound keeps from becoming one more step.
    for (; seconds > 1e-9; seconds -= 0.1) Time::Advance(std::min(seconds, 0.1));
  }

  Runtime runtime;
  World& world = runtime.world();
  RecordedTrace trace;
  AudioClip _clip;
};

TEST_F(SilentAudioSource, EveryPlayTracesTheTraceNameOrElseTheObjectName) {
  AudioSource* named = MakeSource("Swing", 0.5f);
  named->traceName = "_attack1";
  AudioSource* unnamed = MakeSource("GemSound", 0.5f);

  named->Play();
  unnamed->Play();
  named->Play();

  using nlohmann::json;
  EXPECT_EQ(trace.Args("platform", "sound"),
            (std::vector<json>{json::array({"_attack1"}), json::array({"GemSound"}), json::array({"_attack1"})}));
  EXPECT_FALSE(Audio::IsOpen());
}

// Game speed must not shorten a sound.
class SilentAudioSourceAtTripleSpeed : public SilentAudioSource {
 protected:
  SilentAudioSourceAtTripleSpeed() : SilentAudioSource(test_support::AtGameSpeed(3.0f)) {}
};

// After 0.4 s of real time the scaled clock has run 1.2 s, past the 0.5 s clip, yet the sound must
// still play. At 0.6 s it must be over.
TEST_F(SilentAudioSourceAtTripleSpeed, PlaysForTheClipLengthInUnscaledTime) {
  AudioSource* source = MakeSource("Cut", 0.5f);
  EXPECT_FALSE(source->isPlaying());

  source->Play();
  EXPECT_TRUE(source->isPlaying());
  Wait(0.4);
  EXPECT_TRUE(source->isPlaying());
  Wait(0.2);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(SilentAudioSource, StopEndsItAndPlayRestartsFromTheStart) {
  AudioSource* source = MakeSource("Cut", 0.5f);
  source->Play();
  source->Stop();
  EXPECT_FALSE(source->isPlaying());

  source->Play();
  Wait(0.4);
  source->Play();  // a repeat restarts: a full length from now
  // 0.8 s since the earlier Play but 0.4 s since the latest, so only a restart explains a sound
  // still playing.
  Wait(0.4);
  EXPECT_TRUE(source->isPlaying());
  Wait(0.2);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(SilentAudioSource, PitchScalesTheLengthAndALoopPlaysUntilStopped) {
  AudioSource* fast = MakeSource("Fast", 0.5f);
  fast->pitch = 2.0f;
  AudioSource* looping = MakeSource("Music", 0.5f);
  looping->loop = true;

  fast->Play();
  looping->Play();
  // Pitch 2 halves 0.5 s to 0.25 s, so 0.3 s is enough to finish.
  Wait(0.3);
  EXPECT_FALSE(fast->isPlaying());
  Wait(10.0);
  EXPECT_TRUE(looping->isPlaying());
  looping->Stop();
  EXPECT_FALSE(looping->isPlaying());
}

TEST_F(SilentAudioSource, PlayOnAwakeStartsWhenEnabledAndDisablingStops) {
  _clip.length = 1.0f;
  // The load bracket holds back the start until EndLoad, so the clip and playOnAwake are already
  // set by then.
  world.BeginLoad();
  auto* source = world.CreateObject("Jingle")->AddComponent<AudioSource>();
  source->clip = &_clip;
  source->playOnAwake = true;
  world.EndLoad();
  EXPECT_TRUE(source->isPlaying());

  source->gameObject().SetActive(false);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(SilentAudioSource, ASpawnedCopyKeepsTheSettingsButGetsItsOwnChannel) {
  AudioSource* original = MakeSource("Pop", 0.5f);
  original->traceName = "_killGem";
  original->volume = 0.25f;
  SceneObject* copy = world.Spawn(original->gameObject());
  auto* copied = copy->GetComponent<AudioSource>();

  EXPECT_EQ(copied->traceName, "_killGem");
  EXPECT_EQ(copied->volume, 0.25f);
  // Compares pointers: the copy shares the clip and does not duplicate it.
  EXPECT_EQ(copied->clip, original->clip);
  EXPECT_NE(copied->channel(), original->channel());
}

}  // namespace
