#include "platform/content/Where.h"

#include <algorithm>

#include "platform/core/ShortText.h"

namespace platform {

std::string Where::Describe(std::string_view message) const {
  std::string line = file;
  std::string parts;
  auto add = [&parts](const char* label, const std::string& value) {
    if (value.empty()) return;
    parts += (parts.empty() ? "" : ", ") + std::string(label) + " \"" + ShortText(value) + "\"";
  };
  add("object", object);
  add("data asset", dataAsset);
  add("component", component);
  add("field", field);
  add("key", key);
  if (!parts.empty()) line += ": " + parts;
  line += ": ";
  line += message;
  // The host prints this as the one line of a failed start, after its own "moodcut: ".
  return ShortText(line, kMessageLength - 10);
}

}  // namespace platform
