/*
 * Turns one call of Step into a whole frame, handing control in turn to the world, the overlay
 * stack and the host's hooks, which may each be left empty. Whether the game is paused is asked of
 * the overlay stack, not stored here. The only state carried between frames is the physics time
 * not yet stepped.
 */
#include "platform/host/FrameLoop.h"

#include "platform/core/FrameStats.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/overlay/OverlayStack.h"

namespace platform {

namespace {
// A long stall must not turn into a burst of catch-up steps.
constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

bool FrameLoop::Paused() const {
  const OverlayStack* overlays = _world.FindService<OverlayStack>();
  return overlays && overlays->Any();
}

void FrameLoop::Step(double realSeconds) {
  {
    FrameStats::Scope update(FrameStats::Phase::Update);
    RunUntilDrawing(realSeconds);
  }
  {
    FrameStats::Scope draw(FrameStats::Phase::Draw);
    if (_hooks.draw) _hooks.draw();
  }
  if (_hooks.endOfFrame) _hooks.endOfFrame();
  _world.EndFrame();
  FrameStats::FrameDone(Time::frameCount);
}

void FrameLoop::RunUntilDrawing(double realSeconds) {
  if (Paused()) {
    Time::AdvancePaused(realSeconds);
  } else {
    SceneManager::Tick(_world);
    Time::Advance(realSeconds);
  }
  if (_hooks.platform) _hooks.platform();
  // Asked again because the platform hook may change the screens; this one answer then covers both
  // starts and updates, even if input opens a screen between them.
  const bool paused = Paused();
  if (!paused) RunStartsAndPhysics();
  if (_hooks.input) _hooks.input();
  if (!paused) {
    _world.RunUpdate();
    _world.RunTasks();
    _world.RunOnGUI();
  }
  if (OverlayStack* overlays = _world.FindService<OverlayStack>()) overlays->Update(Time::unscaledTime);
}

void FrameLoop::RunStartsAndPhysics() {
  _world.RunPendingStarts();
  _fixedAccumulator += Time::deltaTime;
  for (int i = 0; i < kMaxFixedStepsPerFrame && _fixedAccumulator >= Time::fixedDeltaTime && Time::fixedDeltaTime > 0;
       ++i) {
    _world.RunFixedUpdate();
    _fixedAccumulator -= Time::fixedDeltaTime;
  }
  // Drops the backlog left by the step cap: with steps of 0.02 and 0.25 due, eight steps take 0.16
  // and the remaining 0.09 becomes 0. A remainder below one step is kept for the next frame.
  if (_fixedAccumulator > Time::fixedDeltaTime) _fixedAccumulator = 0.0;
}

}  // namespace platform
