#pragma once
#include "platform/device/Application.h"
#include "platform/host/CommandLine.h"

namespace platform {

// Starts the game as the command line asks and runs it until it quits; returns the exit status
// (0 on a normal quit, 2 on broken content or a broken input script). In the browser it returns
// once the game is started, and the page's frames run it (src/platform/host/web/).
int RunGame(const Options& options, const AppInfo& app);

}  // namespace platform
