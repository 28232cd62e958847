/*
 * Plays audio sources through SDL's mixer on drivers that need no sound card, and checks what
 * comes of it. A test that opens the device first names the driver in the environment, then calls
 * Start, because the runtime opens sound as it is built, and only then makes sources. Sources
 * share one clip, a generated 0.2 s tone. Results are read from the mixer, from the disk driver's
 * output file and from the recorded trace.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Assets.h"
#include "platform/core/World.h"
#include "platform/device/RecordedTrace.h"
#include "platform/audio/AudioTestSupport.h"
#include "support/TestRuntime.h"

using namespace platform;
using audio_test::ScopedEnv;
using audio_test::TempFile;

namespace {

// Sources on a real mixer, behind one of SDL's machine-independent drivers.
class AudioDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    audio_test::WriteSineWav(_wav.path(), 0.2);
    // The length is given by hand and must agree with the 0.2 s just written to the file.
    _clip = {"sounds/tone.wav", _wav.path().string(), 0.2f};
  }
  // The runtime, with the sound device open on the driver the environment names now, or silent.
  void Start(bool openDevice = true) {
    RuntimeOptions options = test_support::CodeRuntimeOptions();
    options.openSoundDevice = openDevice;
    options.logToStderr = false;
    _runtime.emplace(std::move(options));
  }
  World& world() { return _runtime->world(); }

  AudioSource* MakeSource(const std::string& name) {
    auto* source = world().CreateObject(name)->AddComponent<AudioSource>();
    source->clip = &_clip;
    return source;
  }
  // Lets the driver's thread mix until the source is done (bounded, in case it never is).
  static void WaitUntilDone(const AudioSource& source) {
    // 500 waits of 10 ms give up after about 5 s, far beyond the 0.2 s the tone lasts at normal
    // pitch.
    for (int i = 0; i < 500 && source.isPlaying(); ++i) SDL_Delay(10);
  }

  // Members are destroyed in reverse order, so the runtime and its sources go before the clip they
  // point to. The trace is built before Start runs, so it also catches what the runtime logs while
  // starting.
  TempFile _wav{"tone.wav"};
  AudioClip _clip;
  RecordedTrace trace;
  std::optional<Runtime> _runtime;
};

TEST_F(AudioDevice, EachSourceOwnsAChannelAndTheMixerGrowsToFit) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  Start();
  ASSERT_TRUE(Audio::IsOpen());

  AudioSource* swing = MakeSource("Swing");
  AudioSource* cut = MakeSource("Cut");
  ASSERT_GE(swing->channel(), 0);
  ASSERT_GE(cut->channel(), 0);
  EXPECT_NE(swing->channel(), cut->channel());
  // Passing -1 only asks for the channel count. Channels count from 0, so a highest index of 1
  // needs at least 2.
  EXPECT_GE(Mix_AllocateChannels(-1), std::max(swing->channel(), cut->channel()) + 1);

  swing->Play();
  cut->Play();  // on its own channel: the swing goes on
  EXPECT_TRUE(swing->isPlaying());
  EXPECT_TRUE(cut->isPlaying());
  swing->Stop();
  EXPECT_FALSE(swing->isPlaying());
  EXPECT_TRUE(cut->isPlaying());
}

TEST_F(AudioDevice, APlayedClipReachesTheDeviceOutput) {
  TempFile output("out.raw");
  ScopedEnv driver("SDL_AUDIODRIVER", "disk");
  ScopedEnv file("SDL_DISKAUDIOFILE", output.path().string());
  Start();
  ASSERT_TRUE(Audio::IsOpen());

  AudioSource* source = MakeSource("Tone");
  source->pitch = 1.5f;  // through the resampled copy as well
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  WaitUntilDone(*source);
  EXPECT_FALSE(source->isPlaying());
  Audio::Shutdown();  // closes the output file

  std::ifstream in(output.path(), std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The division drops an odd last byte, which keeps the copy below inside both buffers.
  std::vector<int16_t> samples(bytes.size() / sizeof(int16_t));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(int16_t));
  // The tone was written with a peak of 8000, so samples beyond 1000 either way tell it from
  // silence.
  const auto loud = std::count_if(samples.begin(), samples.end(), [](int16_t s) { return s > 1000 || s < -1000; });
  EXPECT_GT(loud, 0) << "of " << samples.size() << " samples written";
}

TEST_F(AudioDevice, WithoutADeviceTheGameRunsSilentlySayingSoOnce) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  Start();
  EXPECT_FALSE(Audio::IsOpen());
  EXPECT_EQ(trace.Logs().size(), 1u);

  AudioSource* source = MakeSource("Tone");
  source->traceName = "_gameOver";
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(trace.Args("platform", "sound"), std::vector<nlohmann::json>{nlohmann::json::array({"_gameOver"})});
}

TEST_F(AudioDevice, AFreedChannelIsReusedByTheNextSource) {
  Start(/*openDevice=*/false);
  AudioSource* first = MakeSource("First");
  // Read now, because the source must not be touched once its object is destroyed.
  const int channel = first->channel();
  world().Destroy(&first->gameObject());
  world().EndFrame();

  EXPECT_EQ(MakeSource("Second")->channel(), channel);
}

}  // namespace
