/*
 * Plays a clip on a mixer channel the source keeps, or, with no device open, only works out when
 * the sound would have ended. Play() takes one of these two paths after cutting off the earlier
 * sound. The channel is taken in Awake() or a later Play() and given back in OnDestroy() or the
 * destructor.
 */
#include "platform/audio/AudioSource.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/audio/Audio.h"
#include "platform/audio/ClipCache.h"
#include "platform/audio/MixerChannels.h"
#include "platform/content/Assets.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"

namespace platform {

namespace {
// Beyond these a resampled copy would be absurdly long or short.
constexpr float kMinPitch = 0.1f;
constexpr float kMaxPitch = 10.0f;
}  // namespace

AudioSource::~AudioSource() { ReleaseChannel(); }

void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
  t.Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("loop", &AudioSource::loop)
      .Field("traceName", &AudioSource::traceName);
  t.Method("Play", &AudioSource::Play).Method("Stop", &AudioSource::Stop);
}

void AudioSource::Awake() { EnsureChannel(); }

// Like a speaker switched on: a play-on-awake source starts whenever it becomes enabled.
void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { ReleaseChannel(); }

void AudioSource::Play() {
  // Traced before the clip check, so a source without a clip still leaves its line.
  Trace::Platform("sound", nlohmann::json::array({traceName.empty() ? gameObject().name : traceName}));
  Stop();
  if (!clip) return;
  EnsureChannel();
  if (Audio::IsOpen()) {
    PlayOnDevice();
  } else {
    // A length of 3 at pitch 1.5 ends 2 from now. A loop never ends by itself; Stop() resets the
    // time to 0.
    _playback->silentEnd = loop ? std::numeric_limits<double>::infinity()
                      : Time::unscaledTime + clip->length / PlaybackPitch();
  }
}

void AudioSource::Stop() {
  _playback->silentEnd = 0.0;
  if (Audio::IsOpen() && _playback->channel >= 0) Mix_HaltChannel(_playback->channel);
}

bool AudioSource::isPlaying() const {
  if (Audio::IsOpen()) return _playback->channel >= 0 && Mix_Playing(_playback->channel) != 0;
  return Time::unscaledTime < _playback->silentEnd;
}

void AudioSource::PlayOnDevice() {
  Mix_Chunk* chunk = ClipCache::Get(*clip, PlaybackPitch());
  if (!chunk) return;
  // Scales to the mixer's integer range, where MIX_MAX_VOLUME is 128: 0.5 gives 64.
  Mix_Volume(_playback->channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  Mix_PlayChannel(_playback->channel, chunk, loop ? -1 : 0);
}

void AudioSource::EnsureChannel() {
  if (_playback->channel < 0) _playback->channel = MixerChannels::Acquire();
}

void AudioSource::ReleaseChannel() {
  MixerChannels::Release(_playback->channel);
  // OnDestroy() and the destructor both come here; -1 makes the second release do nothing.
  // Otherwise the number would be freed twice and two sources could share a channel.
  _playback->channel = -1;
}

float AudioSource::PlaybackPitch() const { return std::clamp(pitch, kMinPitch, kMaxPitch); }

MOODCUT_COMPONENT(AudioSource);

}  // namespace platform
