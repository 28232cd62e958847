#pragma once
#include <functional>

namespace platform {

class World;

// One frame of the game, the same in the window and headless: the scene switch asked for last
// frame, the clock, first starts, physics-step callbacks, input, the per-frame callbacks, the
// frame tasks, drawing, and the destroys queued during the frame.
class FrameLoop {
 public:
  struct Hooks {
    std::function<void()> input;  // delivers this frame's pointer, key and focus input
    std::function<void()> draw;   // draws the frame, when anything is drawn
    std::function<void()> endOfFrame;
  };

  FrameLoop(World& world, Hooks hooks) : _world(world), _hooks(std::move(hooks)) {}

  // Runs one frame that began `realSeconds` after the previous one.
  void Step(double realSeconds);

 private:
  World& _world;
  Hooks _hooks;
  double _fixedAccumulator = 0.0;
};

}  // namespace platform
