#include "platform/host/FrameLoop.h"

#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace platform {

namespace {
// A long stall must not turn into a burst of catch-up steps.
constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

void FrameLoop::Step(double realSeconds) {
  SceneManager::Tick(_world);
  Time::Advance(realSeconds);
  _world.RunPendingStarts();

  _fixedAccumulator += Time::deltaTime;
  for (int i = 0; i < kMaxFixedStepsPerFrame && _fixedAccumulator >= Time::fixedDeltaTime && Time::fixedDeltaTime > 0;
       ++i) {
    _world.RunFixedUpdate();
    _fixedAccumulator -= Time::fixedDeltaTime;
  }
  if (_fixedAccumulator > Time::fixedDeltaTime) _fixedAccumulator = 0.0;

  if (_hooks.input) _hooks.input();
  _world.RunUpdate();
  _world.RunTasks();
  _world.RunOnGUI();
  if (_hooks.draw) _hooks.draw();
  if (_hooks.endOfFrame) _hooks.endOfFrame();
  _world.EndFrame();
}

}  // namespace platform
