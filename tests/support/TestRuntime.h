#pragma once
// The runtime options of a test that builds its objects in code: no content, no trace, an empty
// preference store in memory, a fresh clock and the random source seeded with `seed`; and the
// same for a game running at `timeScale` times normal speed.
#include <cstdint>

#include "platform/host/Runtime.h"

namespace test_support {

inline platform::RuntimeOptions CodeRuntimeOptions(uint64_t seed = 1) {
  platform::RuntimeOptions options;
  options.seed = seed;
  return options;
}

inline platform::RuntimeOptions AtGameSpeed(float timeScale) {
  platform::RuntimeOptions options = CodeRuntimeOptions();
  options.timeScale = timeScale;
  return options;
}

}  // namespace test_support
