#pragma once
#include <cstdint>

namespace platform {

// Frame clock. The host advances it once a frame; game code reads it.
// Scaled values follow timeScale, the one global speed of the game.
struct Time {
  static inline float deltaTime = 0.0f;          // this frame's scaled length (after the cap)
  static inline float unscaledDeltaTime = 0.0f;  // this frame's real length (after the cap)
  static inline float timeScale = 1.0f;
  static inline float fixedDeltaTime = 0.02f;    // length of one physics step
  static inline float maximumDeltaTime = 1.0f / 3.0f;  // cap on one frame's unscaled length
  static inline double time = 0.0;               // scaled seconds since start
  static inline double unscaledTime = 0.0;       // real seconds since start
  static inline int64_t frameCount = 0;

  // Starts the next frame, `realSeconds` after the previous one.
  static void Advance(double realSeconds);
  // Starts the next frame while the game is paused behind a platform screen: real time and the
  // frame count go on, scaled time stands still.
  static void AdvancePaused(double realSeconds);
  static void Reset();
};

}  // namespace platform
