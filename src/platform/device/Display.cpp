/*
 * Answers screen size queries from SDL or a fixed fallback, and records the resolution the game
 * asks for without applying it.
 */
#include "platform/device/Display.h"

#include <SDL.h>

#include "platform/device/Device.h"

namespace platform {

namespace {
constexpr Resolution kPhoneScreen{1080, 1920, true};

std::optional<Resolution> g_requested;

Resolution Screen() {
  SDL_DisplayMode mode;
  // The order matters: SDL is asked for a mode only when its video part is up, and a failed query
  // also gets the fallback.
  if (Device::Headless() || SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_GetCurrentDisplayMode(0, &mode) != 0)
    return kPhoneScreen;
  return {mode.w, mode.h, true};
}
}  // namespace

int Display::ScreenWidth() { return Screen().width; }
int Display::ScreenHeight() { return Screen().height; }

void Display::SetResolution(int width, int height, bool fullScreen) { g_requested = Resolution{width, height, fullScreen}; }

std::optional<Resolution> Display::RequestedResolution() { return g_requested; }

void Display::Reset() {
  targetFrameRate = 60;
  vSyncCount = 0;
  g_requested.reset();
}

}  // namespace platform
