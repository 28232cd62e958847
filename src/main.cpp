/*
 * Parses the command line, answers a help or version request without starting the game, and
 * otherwise returns what the game run returns.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "GameApp.h"
#include "platform/host/CommandLine.h"
#include "platform/host/GameHost.h"

int main(int argc, char** argv) {
  try {
    const platform::Options options = platform::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    // Help wins when both help and version are asked for.
    if (options.help) {
      std::fputs(platform::UsageText().c_str(), stdout);
      return 0;
    }
    const platform::AppInfo app = GameAppInfo();
    if (options.version) {
      std::printf("%s %s\n", app.productName.c_str(), app.version.c_str());
      return 0;
    }
    return platform::RunGame(options, app);
  } catch (const platform::UsageError& e) {
    std::fprintf(stderr, "moodcut: %s\n", e.what());
    return 2;
  }
}
