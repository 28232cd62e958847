/*
 * Looks for a key line by line in KEY=value text and cleans up the first match, trying PRETTY_NAME
 * before NAME.
 */
#include "platform/device/OsRelease.h"

namespace platform {

namespace {
// One value: surrounding quotes removed, backslash escapes resolved, control characters
// dropped so that nothing odd reaches a mail body.
std::string Unquote(std::string_view raw) {
  // The size check keeps a lone quote character from counting as both opening and closing quote.
  if (raw.size() >= 2 && (raw.front() == '"' || raw.front() == '\'') && raw.back() == raw.front())
    raw = raw.substr(1, raw.size() - 2);
  std::string value;
  for (size_t i = 0; i < raw.size(); ++i) {
    char c = raw[i];
    // A backslash at the very end has nothing to escape and is kept.
    if (c == '\\' && i + 1 < raw.size()) c = raw[++i];
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) value += c;
  }
  return value;
}

std::string Value(std::string_view text, std::string_view key) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // Requiring '=' right after the key keeps a search for NAME from matching a line that starts
    // with NAMES=.
    if (line.size() > key.size() && line.substr(0, key.size()) == key && line[key.size()] == '=')
      return Unquote(line.substr(key.size() + 1));
    start = end + 1;
  }
  return {};
}
}  // namespace

std::string OsReleaseName(std::string_view text) {
  std::string name = Value(text, "PRETTY_NAME");
  return name.empty() ? Value(text, "NAME") : name;
}

}  // namespace platform
