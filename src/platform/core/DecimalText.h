#pragma once
#include <string_view>

namespace platform {

// Reads `text`, all of it, as a decimal number the way std::from_chars does (an optional minus,
// digits with an optional point and exponent, or inf, infinity and nan; no spaces, no plus, no
// hexadecimal), whatever the C locale. False, leaving `value` alone, for anything else and for a
// number too large for a double. Floating-point from_chars is missing from some standard
// libraries the game is built with.
bool ReadDecimal(std::string_view text, double& value);

}  // namespace platform
