#pragma once
#include <type_traits>

namespace platform {

// Run-time state of a component that a spawned copy must not inherit (live particles, engine
// handles, listeners added by code, flags set from another thread): a copy starts from a
// freshly constructed value, so the component's own copy is the compiler's and copies every
// tuned field. Group such state in a struct whose member initialisers give its fresh values.
template <class T>
struct ResetOnCopy {
  T value{};
  ResetOnCopy() = default;
  ResetOnCopy(const ResetOnCopy&) {}
  ResetOnCopy& operator=(const ResetOnCopy&)
    requires std::is_move_assignable_v<T>
  {
    value = T{};
    return *this;
  }

  T* operator->() { return &value; }
  const T* operator->() const { return &value; }
  T& operator*() { return value; }
  const T& operator*() const { return value; }
};

}  // namespace platform
