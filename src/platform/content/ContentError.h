#pragma once
#include <stdexcept>
#include <string>

namespace platform {

// Broken content: start-up stops with this one line (exit status 2), never a silent default.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace platform
