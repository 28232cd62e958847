#pragma once

namespace platform {

// What the host tells the device services about the run.
class Device {
 public:
  // Headless: no window, no sound, no haptics and nothing handed to the desktop (links are
  // only traced). Set by the host before the first frame.
  static void SetHeadless(bool headless);
  static bool Headless();
  // Lets go of the haptic device; the host calls it once at exit.
  static void Shutdown();
};

}  // namespace platform
