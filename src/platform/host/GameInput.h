#pragma once
#include "platform/host/FrameOutput.h"
#include "platform/host/ScriptPlayer.h"

namespace platform {

class World;

// Routes the window's and the input script's input into the game: pointers to the UI's event
// system, the back key, focus changes and quit.
class GameInput {
 public:
  explicit GameInput(World& world) : _world(world) {}

  FrameOutput::Events Events();
  InputTarget Target();
  void EndFrame();

 private:
  void Focus(bool focused);
  World& _world;
};

}  // namespace platform
