/*
 * Settles the interface language in a fixed order: a forced override, then English for headless
 * runs, then the device's first preferred locale. The device's answer is cached after its first
 * use, so clearing an override later does not query the device again.
 */
#include "platform/device/SystemLanguage.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <optional>

#include "platform/core/AsciiLower.h"
#include "platform/device/Device.h"

namespace platform {

namespace {
// Belarusian, Russian and Ukrainian.
constexpr std::array<std::string_view, 3> kRussianReaders = {"be", "ru", "uk"};

std::optional<SystemLanguage::Language> g_override;

std::string DeviceLocale() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  std::string first = locales && locales[0].language ? locales[0].language : "";
  // The language string belongs to this block, so it had to be copied out first.
  SDL_free(locales);
  return first;
}

SystemLanguage::Language Detected() {
  // Asked once: the device language does not change under a running game.
  static const SystemLanguage::Language detected = SystemLanguage::FromLocale(DeviceLocale());
  return detected;
}
}  // namespace

SystemLanguage::Language SystemLanguage::FromLocale(std::string_view locale) {
  // Cuts at the first separator, so "uk-UA" gives "uk"; with no separator, end is npos and substr
  // keeps the whole string.
  const size_t end = locale.find_first_of("_-.@");
  const std::string code = AsciiLower(locale.substr(0, end));
  const bool russian = std::find(kRussianReaders.begin(), kRussianReaders.end(), code) != kRussianReaders.end();
  return russian ? Language::Russian : Language::English;
}

SystemLanguage::Language SystemLanguage::Current() {
  if (g_override) return *g_override;
  if (Device::Headless()) return Language::English;
  return Detected();
}

std::string SystemLanguage::Name() { return NameOf(Current()); }

std::string SystemLanguage::NameOf(Language language) {
  return language == Language::Russian ? "Russian" : "English";
}

// Matches the exact lower-case codes; any other code leaves an earlier override in place.
bool SystemLanguage::Override(std::string_view code) {
  if (code == "en") {
    g_override = Language::English;
  } else if (code == "ru") {
    g_override = Language::Russian;
  } else {
    return false;
  }
  return true;
}

void SystemLanguage::ClearOverride() { g_override.reset(); }

}  // namespace platform
