#pragma once
#include <stdexcept>
#include <string>
#include <utility>

namespace platform {

// Broken content: start-up stops with this one line (exit status 2), never a silent default.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A name in content that cannot be used: it points at nothing (a missing file, an unknown
// template or data asset, a cell outside its sheet) or outside the content folder. The loader
// reports `reason()` as a fault of the field that gave the name.
class BadReference : public ContentError {
 public:
  BadReference(const std::string& message, std::string reason)
      : ContentError(message), _reason(std::move(reason)) {}
  const std::string& reason() const { return _reason; }

 private:
  std::string _reason;
};

}  // namespace platform
