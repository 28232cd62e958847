/*
 * Checks how a locale string is mapped to Russian or English, and how an override set by the host
 * takes precedence. The mapping is a table of independent cases. The override is shared state, so
 * the LanguageChoice fixture clears it after its test.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "platform/device/Device.h"
#include "platform/device/SystemLanguage.h"
#include "support/CaseNames.h"

using platform::Device;
using platform::SystemLanguage;
using Language = platform::SystemLanguage::Language;

namespace {

struct LocaleCase {
  const char* locale;
  Language language;
  friend void PrintTo(const LocaleCase& c, std::ostream* os) { *os << (*c.locale ? c.locale : "(empty)"); }
};

class LocaleLanguage : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleLanguage, MapsToTheLanguageWeShow) {
  EXPECT_EQ(SystemLanguage::FromLocale(GetParam().locale), GetParam().language) << '"' << GetParam().locale << '"';
}

// The part before the separator decides, in either letter case: "ru_RU" and "RU-ru" both give
// Russian. It must match as a whole, since "rus" gives English, as do other codes and the empty
// string.
INSTANTIATE_TEST_SUITE_P(Cases, LocaleLanguage,
                         ::testing::Values(LocaleCase{"ru", Language::Russian}, LocaleCase{"ru_RU", Language::Russian},
                                           LocaleCase{"RU-ru", Language::Russian}, LocaleCase{"uk", Language::Russian},
                                           LocaleCase{"be_BY", Language::Russian}, LocaleCase{"en_US", Language::English},
                                           LocaleCase{"de", Language::English}, LocaleCase{"rus", Language::English},
                                           LocaleCase{"", Language::English}), test_support::CaseName());

class LanguageChoice : public ::testing::Test {
 protected:
  void TearDown() override {
    SystemLanguage::ClearOverride();
    Device::SetHeadless(false);
  }
};

TEST_F(LanguageChoice, TheHostsOverrideWins) {
  Device::SetHeadless(true);
  // With no override set, headless mode gives English, a known starting point for the steps below.
  EXPECT_EQ(SystemLanguage::Current(), Language::English);

  ASSERT_TRUE(SystemLanguage::Override("ru"));
  EXPECT_EQ(SystemLanguage::Current(), Language::Russian);
  EXPECT_EQ(SystemLanguage::Name(), "Russian");

  ASSERT_TRUE(SystemLanguage::Override("en"));
  EXPECT_EQ(SystemLanguage::Name(), "English");

  // FromLocale would turn "de" into English, but Override refuses it and returns false, and the
  // current language stays as it was.
  EXPECT_FALSE(SystemLanguage::Override("de"));
  EXPECT_EQ(SystemLanguage::Name(), "English");
}

}  // namespace
