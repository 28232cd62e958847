#include "platform/core/ShortText.h"

#include <algorithm>

namespace platform {

std::string ShortText(std::string_view text, size_t maxBytes) {
  constexpr std::string_view kCut = "...";
  std::string shown;
  if (text.size() <= maxBytes) {
    shown = text;
  } else {
    size_t keep = maxBytes > kCut.size() ? maxBytes - kCut.size() : 0;
    // Never end inside a UTF-8 sequence: back up over continuation bytes.
    while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80) --keep;
    shown = std::string(text.substr(0, keep)) + std::string(kCut);
  }
  std::replace_if(shown.begin(), shown.end(), [](char c) { return c == '\n' || c == '\r' || c == '\0'; }, ' ');
  return shown;
}

}  // namespace platform
