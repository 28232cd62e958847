#pragma once
#include <string>
#include <string_view>

namespace platform {

// Reads the distribution's name out of an os-release file's text ("KEY=value" lines, values
// optionally quoted): PRETTY_NAME, else NAME, else empty. Control characters are dropped.
std::string OsReleaseName(std::string_view text);

}  // namespace platform
