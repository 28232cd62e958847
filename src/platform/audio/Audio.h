#pragma once

namespace platform {

// The sound device. Headless runs and machines without a sound device play silently: audio
// sources then keep their timing (isPlaying lasts as long as the clip would) and the trace
// is the same, but nothing is loaded or mixed.
class Audio {
 public:
  // Opens the device at 44.1 kHz stereo. `silent` (headless) opens nothing. A device that
  // cannot be opened is not an error: one log line says so and the game plays silently.
  static void Init(bool silent);
  // Stops every sound, frees the loaded clips and closes the device. Safe to call twice.
  static void Shutdown();
  // True while sound reaches a device.
  static bool IsOpen();
};

}  // namespace platform
