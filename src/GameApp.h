#pragma once
#include "platform/device/Application.h"

// Who this game is, as the program hands it to the runtime (tests that run the real game too).
inline platform::AppInfo GameAppInfo() { return {"Moodcut", "Quorvel", MOODCUT_VERSION}; }
