#pragma once
#include <functional>

namespace platform {

class World;

// One frame of the game, the same in the window and headless: the scene switch asked for last
// frame, the clock, what platform services handed over from their threads, first starts,
// physics-step callbacks, input, the per-frame callbacks, the frame tasks, the platform screens,
// drawing, and the destroys queued during the frame.
//
// While a modal platform screen is up (OverlayStack) the game is paused behind it: no scene
// switch, first start, physics step, per-frame callback or frame task runs, and scaled time
// stands still; input, the screens, drawing and the end of the frame go on.
class FrameLoop {
 public:
  struct Hooks {
    std::function<void()> input;  // delivers this frame's pointer, key and focus input
    std::function<void()> draw;   // draws the frame, when anything is drawn
    std::function<void()> endOfFrame;
    std::function<void()> platform;  // runs what platform services handed to the frame loop
  };

  FrameLoop(World& world, Hooks hooks) : _world(world), _hooks(std::move(hooks)) {}

  // Runs one frame that began `realSeconds` after the previous one.
  void Step(double realSeconds);

 private:
  bool Paused() const;
  // First starts and the physics steps this frame is due.
  void RunStartsAndPhysics();

  World& _world;
  Hooks _hooks;
  double _fixedAccumulator = 0.0;
};

}  // namespace platform
