/*
 * Multiplies both screen sides by the content's scale on Awake and sets the result as the
 * resolution.
 */
#include "services/ResolutionScaler.h"

#include "platform/device/Display.h"

MOODCUT_COMPONENT(ResolutionScaler);

void ResolutionScaler::Describe(platform::TypeBuilder<ResolutionScaler>& t) {
  t.Field("_scale", &ResolutionScaler::_scale);
}

// At 0.75, 1080 becomes 810, and 1170 becomes 877 from 877.5.
int ResolutionScaler::Scaled(int pixels, float scale) { return static_cast<int>(static_cast<float>(pixels) * scale); }

void ResolutionScaler::Awake() {
  platform::Display::SetResolution(Scaled(platform::Display::ScreenWidth(), _scale),
                                   Scaled(platform::Display::ScreenHeight(), _scale), true);
}
