#pragma once
#include <memory>

#include "platform/device/Application.h"
#include "platform/host/CommandLine.h"

namespace platform {

// The game as the command line starts it, one frame at a time, for whoever owns the loop: the
// desktop's own (RunGame) or the browser's frame callback. Its frames are the runtime's one
// FrameLoop; a session only builds what the loop's hooks reach and ends it in order.
class GameSession {
 public:
  // `threads`: whether threads can be started; without them the ad SDK and the game services
  // do their work on the frame loop, paced as lockstep. Null, with `status` set (0 after
  // --dump-prefs, 2 with its one line printed for broken content or a bad script), when there is
  // no game to run.
  static std::unique_ptr<GameSession> Start(const Options& options, const AppInfo& app, bool threads, int& status);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // One frame; false once the game is over (it quit, --frames were run, or a frame failed).
  bool StepFrame();
  // Ends the game (the scene goes first, then the ad SDK); the exit status.
  int Finish();

 private:
  struct Parts;
  explicit GameSession(std::unique_ptr<Parts> parts);
  std::unique_ptr<Parts> _parts;
};

}  // namespace platform
