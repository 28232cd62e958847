#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

// A broken input script, or a step that cannot be carried out (a click on an object that is
// not active): one line naming the script line, exit status 2.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One line of an input script: "at 1.5 click PlayButton", "at 2 tap 540 1500", ...
// Points are in reference-canvas pixels (1080 x 1920, origin top left).
struct InputCommand {
  enum class Kind { Click, Tap, Down, Up, Drag, KeyBack, FocusLost, FocusGained, Quit };
  Kind kind = Kind::Tap;
  double time = 0;  // unscaled seconds from start
  int line = 0;
  std::string objectName;  // Click
  Vec2 from{}, to{};       // Tap/Down/Up use `from`; Drag goes from `from` to `to`
  double duration = 0;     // Drag
};

// A script is at most 1 MiB of text in lines of at most 1,000 characters; a line that is not
// text (control characters, bytes that are not UTF-8) is a ScriptError naming it.
constexpr size_t kMaxScriptBytes = 1024 * 1024;
constexpr size_t kMaxScriptLineLength = 1000;

std::vector<InputCommand> ParseInputScript(const std::string& text, const std::string& sourceName);
std::vector<InputCommand> LoadInputScript(const std::filesystem::path& file);

}  // namespace platform
