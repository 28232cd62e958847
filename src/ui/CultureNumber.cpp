/*
 * Formats a float with fmt, then rewrites the text in place for the player's language.
 */
#include "ui/CultureNumber.h"

#include <fmt/format.h>

#include "platform/device/SystemLanguage.h"

char CultureDecimalSeparator() {
  return platform::SystemLanguage::Current() == platform::SystemLanguage::Language::Russian ? ',' : '.';
}

std::string FormatCultureFloat(float value) {
  std::string text = fmt::format("{}", value);
  const char separator = CultureDecimalSeparator();
  // In Russian 1.5 becomes 1,5, and 1e-07 becomes 1E-07.
  for (char& c : text) {
    if (c == '.') c = separator;
    if (c == 'e') c = 'E';  // the general number format writes 1E-07
  }
  return text;
}
