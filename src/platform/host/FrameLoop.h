#pragma once
#include <functional>

namespace platform {

class World;

// One frame of the game, the same in the window, headless, in tests and in benchmarks. Its
// order is fixed here and nowhere else:
//   1. scene switch: a load asked for during an earlier frame advances, or replaces the scene
//      (so the frame that asked finished in the old one);
//   2. clock: Time advances by the frame's length (capped, then scaled);
//   3. platform work: what platform services handed over from their threads (host hook);
//   4. first starts: components created or enabled since the last frame get Start;
//   5. fixed steps: FixedUpdate once per whole physics step the frame's scaled time holds
//      (at most 8: a long stall does not turn into a burst);
//   6. input: this frame's pointer, key and focus input is delivered (host hook);
//   7. update: Update of every live component;
//   8. tasks: frame tasks whose wait is over resume;
//   9. GUI: the immediate-mode OnGUI pass;
//  10. platform screens: the modal screens over the game move on;
//  11. drawing: the frame is drawn, when anything is drawn (host hook);
//  12. late work: the host's end-of-frame work (the back key is let go);
//  13. destroys: objects destroyed during the frame go.
// While a modal platform screen is up (OverlayStack) the game is paused behind it: no scene
// switch, first start, physics step, per-frame callback or frame task runs, and scaled time
// stands still; input, the screens, drawing and the end of the frame go on.
// The physics of the game is not stepped here: the game steps it by hand where it asks to.
// One loop belongs to each world (world.Service<FrameLoop>()); tests step it too.
// Frame statistics (FrameStats) time steps 1 to 10 as the frame's update, less the physics
// steps the game runs within it, and step 11 as its drawing, less presenting.
class FrameLoop {
 public:
  struct Hooks {
    std::function<void()> input;  // delivers this frame's pointer, key and focus input
    std::function<void()> draw;   // draws the frame, when anything is drawn
    std::function<void()> endOfFrame;
    std::function<void()> platform;  // runs what platform services handed to the frame loop
  };

  explicit FrameLoop(World& world) : _world(world) {}
  FrameLoop(World& world, Hooks hooks) : _world(world), _hooks(std::move(hooks)) {}

  void SetHooks(Hooks hooks) { _hooks = std::move(hooks); }

  // Runs one frame that began `realSeconds` after the previous one.
  void Step(double realSeconds);

 private:
  bool Paused() const;
  // Everything of the frame before drawing; timed as its update (physics steps apart).
  void RunUntilDrawing(double realSeconds);
  // First starts and the physics steps this frame is due.
  void RunStartsAndPhysics();

  World& _world;
  Hooks _hooks;
  double _fixedAccumulator = 0.0;
};

}  // namespace platform
