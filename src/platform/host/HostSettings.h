#pragma once

namespace platform {

// How the game was started, for the few parts of the game that care: set by the Runtime while
// it runs, so that nothing else needs to know about the command line.
struct HostSettings {
  static inline bool headless = false;
  static inline bool autoplay = false;
};

}  // namespace platform
