#include <cstdio>
#include <string>
#include <vector>

#include "platform/host/CommandLine.h"
#include "platform/host/GameHost.h"

int main(int argc, char** argv) {
  try {
    const platform::Options options = platform::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (options.help) {
      std::fputs(platform::UsageText().c_str(), stdout);
      return 0;
    }
    if (options.version) {
      std::printf("Moodcut %s\n", MOODCUT_VERSION);
      return 0;
    }
    return platform::RunGame(options);
  } catch (const platform::UsageError& e) {
    std::fprintf(stderr, "moodcut: %s\n", e.what());
    return 2;
  }
}
