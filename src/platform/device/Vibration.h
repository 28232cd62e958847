#pragma once
#include <cstdint>

namespace platform {

// Buzzes the device. Every call is traced; a device with a rumble motor (a phone, a game pad)
// rumbles, anything else stays still.
class Vibration {
 public:
  static void Vibrate(int64_t milliseconds);
  static void Shutdown();
};

}  // namespace platform
