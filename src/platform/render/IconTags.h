#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A piece of a text: plain UTF-8 text, or one inline icon written "<sprite=N>".
struct TextRun {
  std::string text;  // empty for an icon
  int icon = -1;     // index into the icon sheet; -1 for text
  bool IsIcon() const { return icon >= 0; }
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits a text into plain runs and icon runs. Only "<sprite=" + decimal digits + ">" is an icon;
// anything else that looks like a tag ("<sprite=>", "<sprite=x>", an unclosed one) stays text.
// Neighbouring text is merged into one run.
std::vector<TextRun> ParseIconTags(std::string_view text);

}  // namespace platform
