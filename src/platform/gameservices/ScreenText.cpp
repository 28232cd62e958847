/*
 * Fills numbered placeholders in a translated text, one value after another, including repeated
 * ones.
 */
#include "platform/gameservices/ScreenText.h"

#include "platform/localization/Localization.h"

namespace platform {

std::string ScreenText(const std::string& key, std::initializer_list<std::string> values) {
  std::string text = Localization::Text(key);
  int index = 0;
  for (const std::string& value : values) {
    const std::string placeholder = "{" + std::to_string(index++) + "}";
    // The search resumes after the inserted value, so a value containing its own placeholder
    // cannot loop forever.
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
      text.replace(at, placeholder.size(), value);
  }
  return text;
}

}  // namespace platform
