/*
 * Checks that ReadDecimal accepts a text only when the whole of it is a number, leaves its output
 * alone on refusal, and reads a point the same way in any numeric locale.
 */
#include "platform/core/DecimalText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

namespace {

using platform::ReadDecimal;

TEST(DecimalText, ReadsWhatFromCharsReadsAndNothingElse) {
  const std::pair<const char*, double> numbers[] = {
      {"0", 0.0},     {"1.5", 1.5},   {"-2", -2.0},     {".25", 0.25},  {"3.", 3.0},
      {"1e3", 1000},  {"2.5E-1", 0.25}, {"1e+2", 100.0}, {"0.1", 0.1},  {"123456789012", 123456789012.0},
  };
  for (const auto& [text, expected] : numbers) {
    // No table entry expects -7, so it shows whether the output was written.
    double value = -7;
    EXPECT_TRUE(ReadDecimal(text, value)) << text;
    EXPECT_EQ(value, expected) << text;
  }
  // "1 " and "1.2.3" begin with a valid number but have text left over; "1e999" is well formed but
  // too large for a double.
  const char* refused[] = {"", "-", ".", "+1", " 1", "1 ", "1e", "1e+", "0x10", "1,5", "1.2.3", "e5", "ten", "1e999"};
  for (const char* text : refused) {
    double value = -7;
    EXPECT_FALSE(ReadDecimal(text, value)) << text;
    EXPECT_EQ(value, -7) << text;
  }
  double value = 0;
  ASSERT_TRUE(ReadDecimal("-inf", value));
  EXPECT_TRUE(std::isinf(value) && value < 0);
  ASSERT_TRUE(ReadDecimal("NaN", value));
  // NaN is unequal even to itself, so it cannot go in the table above.
  EXPECT_TRUE(std::isnan(value));
}

TEST(DecimalText, APointIsAPointWhateverTheLocale) {
  // Copied into a string because a later setlocale call may overwrite the text returned here.
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  // A comma locale where the machine has one; the C locale otherwise (still a check of the point).
  if (!std::setlocale(LC_NUMERIC, "ru_RU.UTF-8")) std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  double value = 0;
  const bool read = ReadDecimal("2.5", value);
  // The locale belongs to the whole process, so it is put back before anything is checked.
  std::setlocale(LC_NUMERIC, before.c_str());
  EXPECT_TRUE(read);
  EXPECT_EQ(value, 2.5);
}

}  // namespace
