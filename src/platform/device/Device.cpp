/*
 * Keeps one process-wide headless flag, false until the host sets it, and forwards shutdown to
 * Vibration.
 */
#include "platform/device/Device.h"

#include "platform/device/Vibration.h"

namespace platform {

namespace {
bool g_headless = false;
}

void Device::SetHeadless(bool headless) { g_headless = headless; }

bool Device::Headless() { return g_headless; }

void Device::Shutdown() { Vibration::Shutdown(); }

}  // namespace platform
