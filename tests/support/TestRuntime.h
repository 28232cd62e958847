#pragma once
// The runtime options of a test that builds its objects in code: no content, no trace, an empty
// preference store in memory, a fresh clock and the random source seeded with `seed`.
#include <cstdint>

#include "platform/host/Runtime.h"

namespace test_support {

inline platform::RuntimeOptions CodeRuntimeOptions(uint64_t seed = 1) {
  platform::RuntimeOptions options;
  options.seed = seed;
  return options;
}

}  // namespace test_support
