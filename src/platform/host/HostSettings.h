#pragma once
#include "platform/host/CommandLine.h"

namespace platform {

// What the command line tells the rest of the runtime and the game: kept here so that nothing
// else needs to know about the command line.
struct HostSettings {
  static inline bool headless = false;
  static inline bool autoplay = false;

  static void Apply(const Options& options);
};

}  // namespace platform
