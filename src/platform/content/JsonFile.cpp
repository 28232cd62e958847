#include "platform/content/JsonFile.h"

#include <fstream>
#include <sstream>

#include "platform/content/ContentError.h"

namespace platform {

std::optional<std::string> ReadTextFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

std::string JsonErrorText(const nlohmann::json::exception& error) {
  const std::string what = error.what();
  const size_t prefixEnd = what.find("] ");
  return prefixEnd == std::string::npos ? what : what.substr(prefixEnd + 2);
}

nlohmann::json ParseContentJson(const std::string& text, const std::string& shownName) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    // The library counts the byte it stopped at from 1; line and column are counted here so the
    // message does not depend on the library's wording.
    const size_t stop = std::min<size_t>(e.byte == 0 ? 0 : e.byte - 1, text.size());
    size_t line = 1, lineStart = 0;
    for (size_t i = 0; i < stop; ++i)
      if (text[i] == '\n') {
        ++line;
        lineStart = i + 1;
      }
    std::string reason = JsonErrorText(e);
    const size_t afterPlace = reason.find(": ", reason.find("column"));
    if (reason.find("column") != std::string::npos && afterPlace != std::string::npos)
      reason = reason.substr(afterPlace + 2);
    throw ContentError(shownName + ": malformed JSON at line " + std::to_string(line) + ", column " +
                       std::to_string(stop - lineStart + 1) + ": " + reason);
  }
}

}  // namespace platform
