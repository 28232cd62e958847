#pragma once
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

// A mistake on the command line: printed as one line, exit status 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Screenshot {
  long long frame = 0;
  std::filesystem::path file;
};

struct Options {
  std::filesystem::path dataDir;  // empty: the per-user folder
  std::filesystem::path contentDir;  // empty: found beside the program
  bool headless = false;
  bool render = false;
  long long frames = 0;  // 0: until the game quits
  double dt = 1.0 / 60.0;
  bool fixedDt = false;  // --dt was given: every frame is dt long, in a window too
  std::optional<unsigned long long> seed;
  std::filesystem::path inputScript;
  std::filesystem::path traceFile;
  std::filesystem::path frameStatsFile;  // empty: none written
  std::vector<Screenshot> screenshots;
  bool autoplay = false;
  std::string lang;  // "", "en" or "ru"
  int scene = 0;
  bool dumpPrefs = false;
  bool offline = false;  // the game-services client fails to sign in
  std::string ads;  // "": as content says; always, never, fail-every:N or show-fails
  bool help = false;
  bool version = false;
};

Options ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace platform
