#pragma once
#include <string>
#include <string_view>

namespace platform {

// The interface language the device asks for. The game speaks English and Russian; Russian
// also serves Belarusian and Ukrainian speakers, everyone else gets English.
class SystemLanguage {
 public:
  enum class Language { English, Russian };

  // The override if one is set, otherwise the device's first preferred locale. Headless runs
  // never ask the machine, so their traces do not depend on where they run: English.
  static Language Current();
  // "English" or "Russian", the names the localization switches on.
  static std::string Name();
  static std::string NameOf(Language language);

  // A locale such as "ru", "ru_RU", "uk-UA" or "en_US" mapped to the language we show.
  static Language FromLocale(std::string_view locale);

  // Forces a language by its code, "en" or "ru" (the host's --lang). False for any other code.
  static bool Override(std::string_view code);
  static void ClearOverride();
};

}  // namespace platform
