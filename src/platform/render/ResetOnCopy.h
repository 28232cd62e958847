#pragma once

namespace platform {

// Run-time state of a component that a spawned copy must not inherit (live particles, texture
// handles, timers): copying yields a freshly constructed value.
template <class T>
struct ResetOnCopy {
  T value{};
  ResetOnCopy() = default;
  ResetOnCopy(const ResetOnCopy&) {}
  ResetOnCopy& operator=(const ResetOnCopy&) {
    value = T{};
    return *this;
  }
};

}  // namespace platform
