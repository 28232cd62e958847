/*
 * Holds one flag that stays set from a press until the frame ends.
 */
#include "platform/device/StatsKey.h"

namespace platform {

namespace {
bool g_pressed = false;
}

void StatsKey::Press() { g_pressed = true; }
bool StatsKey::Pressed() { return g_pressed; }
void StatsKey::EndFrame() { g_pressed = false; }

}  // namespace platform
