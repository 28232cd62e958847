#include "platform/core/DecimalText.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <clocale>
#include <cstdlib>
#include <limits>
#include <string>

namespace platform {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool SameLetters(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (size_t i = 0; i < text.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
  return true;
}

// Digits with an optional point and exponent, and at least one digit before the exponent.
bool IsPlainDecimal(std::string_view s) {
  size_t i = 0, digits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const size_t start = i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    if (i == start) return false;
  }
  return i == s.size();
}

}  // namespace

bool ReadDecimal(std::string_view text, double& value) {
  const bool negative = !text.empty() && text[0] == '-';
  const std::string_view body = negative ? text.substr(1) : text;
  if (SameLetters(body, "inf") || SameLetters(body, "infinity")) {
    value = negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    return true;
  }
  if (SameLetters(body, "nan")) {
    value = negative ? -std::numeric_limits<double>::quiet_NaN() : std::numeric_limits<double>::quiet_NaN();
    return true;
  }
  if (!IsPlainDecimal(body)) return false;
  // strtod reads the locale's decimal point: put a point there should it not be one.
  std::string digits(text);
  const char point = *std::localeconv()->decimal_point;
  if (point != '.') {
    for (char& c : digits)
      if (c == '.') c = point;
  }
  errno = 0;
  const double read = std::strtod(digits.c_str(), nullptr);
  if (errno == ERANGE && std::isinf(read)) return false;  // too large; a tiny one reads as it rounds
  value = read;
  return true;
}

}  // namespace platform
