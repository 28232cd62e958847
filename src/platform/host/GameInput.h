#pragma once
#include "platform/host/FrameOutput.h"
#include "platform/host/ScriptPlayer.h"

namespace platform {

class World;

// Routes the window's and the input script's input into the game: pointers to the UI's event
// system (or to the platform screen on top, while one is up), the back key, focus changes (also
// those of the platform screens) and quit.
class GameInput {
 public:
  explicit GameInput(World& world);

  FrameOutput::Events Events();
  InputTarget Target();
  void EndFrame();

 private:
  void Focus(bool focused);
  World& _world;
};

}  // namespace platform
