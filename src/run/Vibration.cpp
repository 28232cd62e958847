/*
 * Passes the requested length straight to the platform's vibration, with no check of its own.
 */
#include "run/Vibration.h"

#include "platform/device/Vibration.h"

void Vibration::Vibrate(int64_t milliseconds) { platform::Vibration::Vibrate(milliseconds); }
