/*
 * Opens the first haptic device on the first real request and keeps it until Shutdown. A failed
 * search is remembered as well, so later calls do not repeat it.
 */
#include "platform/device/Vibration.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/Trace.h"
#include "platform/device/Device.h"

namespace platform {

namespace {
constexpr float kStrength = 0.75f;

// While this is set, the haptic subsystem is held too; Shutdown gives both back.
SDL_Haptic* g_haptic = nullptr;
bool g_looked = false;  // the device is looked for once; most desktops have none

SDL_Haptic* Rumbler() {
  if (g_looked) return g_haptic;
  g_looked = true;
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
  if (SDL_NumHaptics() > 0) g_haptic = SDL_HapticOpen(0);
  // A device that opens but cannot rumble is closed and treated as absent.
  if (g_haptic && (SDL_HapticRumbleSupported(g_haptic) != SDL_TRUE || SDL_HapticRumbleInit(g_haptic) != 0)) {
    SDL_HapticClose(g_haptic);
    g_haptic = nullptr;
  }
  if (!g_haptic) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  return g_haptic;
}
}  // namespace

void Vibration::Vibrate(int64_t milliseconds) {
  Trace::Platform("vibrate", nlohmann::json::array({milliseconds}));
  if (Device::Headless() || milliseconds <= 0) return;
  // Caps one buzz at a minute before the 64-bit length is narrowed to Uint32.
  if (SDL_Haptic* haptic = Rumbler())
    SDL_HapticRumblePlay(haptic, kStrength, static_cast<Uint32>(std::min<int64_t>(milliseconds, 60'000)));
}

void Vibration::Shutdown() {
  if (g_haptic) {
    SDL_HapticClose(g_haptic);
    g_haptic = nullptr;
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }
  // Lets a later Vibrate search again.
  g_looked = false;
}

}  // namespace platform
