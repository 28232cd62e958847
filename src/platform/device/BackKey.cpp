/*
 * Latches a key press until EndFrame clears it, however often Pressed asks.
 */
#include "platform/device/BackKey.h"

namespace platform {

namespace {
bool g_pressed = false;
}

void BackKey::Press() { g_pressed = true; }
bool BackKey::Pressed() { return g_pressed; }
void BackKey::EndFrame() { g_pressed = false; }

}  // namespace platform
