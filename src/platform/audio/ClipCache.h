#pragma once

struct Mix_Chunk;

namespace platform {

struct AudioClip;

// Decoded clips, loaded on first play and kept until the device closes. A pitch other than 1
// is baked into its own copy of the samples, made once per clip and pitch.
class ClipCache {
 public:
  // The chunk to play, or nullptr when the file cannot be decoded (said once in the log).
  // Only while the device is open.
  static Mix_Chunk* Get(const AudioClip& clip, float pitch);
  static void Clear();
};

}  // namespace platform
