/*
 * Copies two content fields into the global display settings on Start, turning the vertical sync
 * flag into a count.
 */
#include "services/FPSSetter.h"

#include "platform/device/Display.h"

MOODCUT_COMPONENT(FPSSetter);

void FPSSetter::Describe(platform::TypeBuilder<FPSSetter>& t) {
  t.Field("_frameRate", &FPSSetter::_frameRate).Field("_vSync", &FPSSetter::_vSync);
}

void FPSSetter::Start() {
  platform::Display::targetFrameRate = _frameRate;
  platform::Display::vSyncCount = _vSync ? 1 : 0;
}
