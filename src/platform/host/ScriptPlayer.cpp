/*
 * Feeds the commands of a script to an InputTarget as the clock reaches them. Advance first moves
 * the drag in progress, then runs every command that has come due; the list must already be sorted
 * by time, since `_next` only moves forward.
 */
#include "platform/host/ScriptPlayer.h"

#include <algorithm>

namespace platform {

ScriptPlayer::ScriptPlayer(std::vector<InputCommand> commands, std::string sourceName, InputTarget target)
    : _commands(std::move(commands)), _source(std::move(sourceName)), _target(std::move(target)) {}

void ScriptPlayer::Advance(double now) {
  if (_drag) {
    // A drag of 0.5 s begun at 2.0 is halfway at 2.25. A zero duration counts as finished, which
    // avoids dividing by zero.
    const double t = _drag->duration > 0 ? std::clamp((now - _dragStart) / _drag->duration, 0.0, 1.0) : 1.0;
    const Vec2 at = Lerp(_drag->from, _drag->to, static_cast<float>(t));
    _target.pointerMove(kFinger, at);
    if (t >= 1.0) {
      _target.pointerUp(kFinger, _drag->to);
      _drag.reset();
    }
  }
  while (_next < _commands.size() && _commands[_next].time <= now + 1e-9) Run(_commands[_next++]);
}

void ScriptPlayer::Run(const InputCommand& c) {
  using K = InputCommand::Kind;
  switch (c.kind) {
    case K::Click: {
      const InputTarget::ClickPoint at = _target.clickPoint(c.objectName);
      if (!at.problem.empty())
        throw ScriptError(_source + ":" + std::to_string(c.line) + ": click " + c.objectName + ": " + at.problem);
      _target.pointerDown(kFinger, at.centre);
      _target.pointerUp(kFinger, at.centre);
      break;
    }
    case K::Tap:
      _target.pointerDown(kFinger, c.from);
      _target.pointerUp(kFinger, c.from);
      break;
    case K::Down:
      _target.pointerDown(kFinger, c.from);
      break;
    case K::Up:
      _target.pointerUp(kFinger, c.from);
      break;
    case K::Drag:
      if (_drag) _target.pointerUp(kFinger, _drag->to);  // a new drag ends the one before
      _target.pointerDown(kFinger, c.from);
      _drag = c;
      // Counts from the scripted time, not from the frame that noticed it, so a late frame does
      // not lengthen the drag. The first move comes with the next Advance.
      _dragStart = c.time;
      break;
    case K::KeyBack:
      _target.backKey();
      break;
    case K::FocusLost:
      _target.focus(false);
      break;
    case K::FocusGained:
      _target.focus(true);
      break;
    case K::Quit:
      _target.quit();
      break;
  }
}

}  // namespace platform
