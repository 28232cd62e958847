#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/InputScript.h"

namespace platform {

// Where a script's input goes: the same entry points the window feeds.
struct InputTarget {
  std::function<void(int finger, Vec2 canvas)> pointerDown;
  std::function<void(int finger, Vec2 canvas)> pointerMove;
  std::function<void(int finger, Vec2 canvas)> pointerUp;
  // Where a click on the object of that name presses (canvas pixels), or why a player could
  // not press it now.
  struct ClickPoint {
    Vec2 centre{};
    std::string problem;  // empty when the click can be made
  };
  std::function<ClickPoint(const std::string& name)> clickPoint;
  std::function<void()> backKey;
  std::function<void(bool focused)> focus;
  std::function<void()> quit;
};

// Plays an input script against the clock: every command whose time has come runs at the start
// of a frame; a drag moves over the frames of its duration.
class ScriptPlayer {
 public:
  // The finger a script uses; the window's mouse is finger 0 too.
  static constexpr int kFinger = 0;

  ScriptPlayer(std::vector<InputCommand> commands, std::string sourceName, InputTarget target);

  // Runs what is due at `now` (unscaled seconds). Throws ScriptError for a click on an object
  // that a player could not press at that moment.
  void Advance(double now);
  bool Finished() const { return _next >= _commands.size() && !_drag; }

 private:
  void Run(const InputCommand& c);

  std::vector<InputCommand> _commands;
  std::string _source;
  InputTarget _target;
  size_t _next = 0;
  std::optional<InputCommand> _drag;
  double _dragStart = 0;
};

}  // namespace platform
