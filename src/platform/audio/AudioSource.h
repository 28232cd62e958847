#pragma once
#include <string>

#include "platform/core/ResetOnCopy.h"
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"

namespace platform {

struct AudioClip;

// A sound on a scene object: one clip, played from its start on its own mixer channel.
// Every play is written to the trace under `traceName`, with or without a sound device.
class AudioSource : public Component {
 public:
  AudioSource() = default;
  // A spawned copy keeps the tuned fields and gets a channel of its own.
  AudioSource(const AudioSource&) = default;
  ~AudioSource() override;

  static void Describe(TypeBuilder<AudioSource>& t);

  const AudioClip* clip = nullptr;
  float volume = 1.0f;  // 0..1
  float pitch = 1.0f;   // playback speed; 1 is the clip as recorded
  bool playOnAwake = false;
  bool loop = false;
  // The name the trace gives this sound: the game names it after the field that holds it.
  // Empty: the object's name.
  std::string traceName;

  // Plays from the start, cutting off what this source was playing.
  void Play();
  void Stop();
  bool isPlaying() const;

  // The mixer channel this source owns; -1 before it first needed one.
  int channel() const { return _playback->channel; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void EnsureChannel();
  void ReleaseChannel();
  float PlaybackPitch() const;
  void PlayOnDevice();

  struct Playback {
    int channel = -1;
    // Without a device: the unscaled time at which the sound would have ended.
    double silentEnd = 0.0;
  };
  ResetOnCopy<Playback> _playback;
};

}  // namespace platform
