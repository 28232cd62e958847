#pragma once
#include "platform/device/Application.h"
#include "platform/host/CommandLine.h"

namespace platform {

// Starts the game as the command line asks and runs it until it quits; returns the exit status
// (0 on a normal quit, 2 on broken content or a broken input script).
int RunGame(const Options& options, const AppInfo& app);

}  // namespace platform
