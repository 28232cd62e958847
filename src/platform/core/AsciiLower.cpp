/*
 * Lowercases a copy of the text byte by byte, leaving multibyte UTF-8 characters intact.
 */
#include "platform/core/AsciiLower.h"

namespace platform {

std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

}  // namespace platform
