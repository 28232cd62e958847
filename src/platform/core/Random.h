#pragma once
#include <cstdint>

namespace platform {

// The one generator behind every random draw of the game, so that a seed fixes a whole run.
// Distributions are computed here rather than by the standard library, whose algorithms differ
// between implementations; the same seed must give the same draws everywhere.
class Random {
 public:
  static void Seed(uint64_t seed);
  // A float in [min, max], both ends included.
  static float Range(float min, float max);
  // An integer in [min, max): the upper end is excluded; min when max <= min.
  static int Range(int min, int max);
  // A float in [0, 1], both ends included.
  static float Value();

 private:
  static uint64_t Next();
  static inline uint64_t _state = 0x9E3779B97F4A7C15ull;
};

}  // namespace platform
