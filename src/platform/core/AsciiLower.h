#pragma once
#include <string>
#include <string_view>

namespace platform {

// `text` with A to Z made a to z and every other byte kept (names, extensions, schemes and
// driver names compared without regard to case; no locale is consulted).
std::string AsciiLower(std::string_view text);

}  // namespace platform
