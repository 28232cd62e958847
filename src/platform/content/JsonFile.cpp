#include "platform/content/JsonFile.h"

#include <fstream>
#include <sstream>

#include "platform/content/ContentError.h"
#include "platform/core/ShortText.h"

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

std::string ShownJson(const nlohmann::json& value) {
  return ShortText(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

namespace {

[[noreturn]] void FailAt(const std::string& text, size_t stop, const std::string& shownName, const std::string& reason) {
  // Line and column are counted here so the message does not depend on the library's wording.
  stop = std::min(stop, text.size());
  size_t line = 1, lineStart = 0;
  for (size_t i = 0; i < stop; ++i)
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  throw ContentError(shownName + ": malformed JSON at line " + std::to_string(line) + ", column " +
                     std::to_string(stop - lineStart + 1) + ": " + ShortText(reason, 120));
}

// Where the text first nests deeper than the cap, or npos. Brackets inside strings do not count.
size_t TooDeepAt(const std::string& text) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return std::string::npos;
}

}  // namespace

nlohmann::json ParseContentJson(const std::string& text, const std::string& shownName) {
  if (const size_t deep = TooDeepAt(text); deep != std::string::npos)
    FailAt(text, deep, shownName, "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    // The library counts the byte it stopped at from 1.
    std::string reason = JsonErrorText(e);
    const size_t afterPlace = reason.find(": ", reason.find("column"));
    if (reason.find("column") != std::string::npos && afterPlace != std::string::npos)
      reason = reason.substr(afterPlace + 2);
    FailAt(text, e.byte == 0 ? 0 : e.byte - 1, shownName, reason);
  } catch (const nlohmann::json::exception& e) {
    // A number too large for a double ("1e309") is refused by the library without a position.
    throw ContentError(shownName + ": malformed JSON: " + ShortText(JsonErrorText(e), 120));
  }
}

}  // namespace platform
