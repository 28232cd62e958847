#pragma once
#include <cstdint>

// The game's way to buzz the phone: one vibration of a given length.
class Vibration {
 public:
  static void Vibrate(int64_t milliseconds);
};
