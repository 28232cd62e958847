#pragma once
// Frames for tests that build their objects in code: the world's own frame loop, the one the
// game runs (its order is documented at platform/host/FrameLoop.h), without the host's input
// and drawing.
#include "platform/core/World.h"
#include "platform/host/FrameLoop.h"

namespace test_support {

constexpr double kFrame = 1.0 / 60.0;

inline void RunFrame(platform::World& world, double seconds = kFrame) {
  world.Service<platform::FrameLoop>().Step(seconds);
}

inline void RunFrames(platform::World& world, int count, double seconds = kFrame) {
  for (int i = 0; i < count; ++i) RunFrame(world, seconds);
}

}  // namespace test_support
