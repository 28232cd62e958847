/*
 * Passes a link to a replaceable opener after tracing it and checking its scheme. The trace comes
 * first, so refused links appear in it too, and the headless return comes after the check, so a
 * refused link gives false there as well.
 */
#include "platform/device/Url.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <utility>

#include "platform/core/AsciiLower.h"
#include "platform/core/Log.h"
#include "platform/core/Trace.h"
#include "platform/device/Device.h"

namespace platform {

namespace {
constexpr std::array<std::string_view, 3> kSchemes = {"http", "https", "mailto"};

// SDL_OpenURL starts the desktop's opener directly, never through a shell.
bool OpenWithSdl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  LogLine("Cannot open link: " + std::string(SDL_GetError()));
  return false;
}

// The function-local static is set to the default opener on first use, whichever caller comes
// first.
Url::Opener& CurrentOpener() {
  static Url::Opener opener = OpenWithSdl;
  return opener;
}

std::string LowerScheme(std::string_view url) {
  const size_t colon = url.find(':');
  // Without a colon the result is empty, which matches nothing in kSchemes, so "readme.txt" is
  // refused.
  if (colon == std::string_view::npos) return {};
  return AsciiLower(url.substr(0, colon));
}
}  // namespace

bool Url::IsAllowed(std::string_view url) {
  const std::string scheme = LowerScheme(url);
  return std::find(kSchemes.begin(), kSchemes.end(), scheme) != kSchemes.end();
}

bool Url::Open(const std::string& url) {
  Trace::Platform("url", nlohmann::json::array({url}));
  if (!IsAllowed(url)) {
    const std::string scheme = LowerScheme(url);
    LogLine("Refused to open a link of scheme \"" + (scheme.empty() ? std::string("none") : scheme) + "\"");
    return false;
  }
  if (Device::Headless()) return true;
  return CurrentOpener()(url);
}

// An empty std::function throws when called, so it is swapped for the default here.
void Url::SetOpener(Opener opener) { CurrentOpener() = opener ? std::move(opener) : Opener(OpenWithSdl); }

}  // namespace platform
