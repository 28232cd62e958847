#pragma once
// Frames run by hand, in the host's order, for tests that build their objects in code.
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace test_support {

constexpr double kFrame = 1.0 / 60.0;

inline void RunFrame(platform::World& world, double seconds = kFrame) {
  platform::Time::Advance(seconds);
  world.RunPendingStarts();
  world.RunUpdate();
  world.RunTasks();
  world.EndFrame();
}

inline void RunFrames(platform::World& world, int count, double seconds = kFrame) {
  for (int i = 0; i < count; ++i) RunFrame(world, seconds);
}

}  // namespace test_support
