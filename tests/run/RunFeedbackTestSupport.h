#pragma once
// A fresh clock, an empty preference store and a recorded trace, for the tests of the score,
// the feedback effects, the colours, sound and vibration.
#include "support/Frames.h"
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/device/RecordedTrace.h"
#include "platform/host/Runtime.h"
#include "platform/prefs/PrefsStore.h"

namespace run_feedback_test {

constexpr double FRAME = test_support::kFrame;

inline void Step(platform::World& world, double seconds = FRAME) { test_support::RunFrame(world, seconds); }

inline void StepFor(platform::World& world, double seconds) {
  for (double t = 0; t < seconds; t += FRAME) Step(world);
}

// A runtime of its own for each test: the store in memory, the clock at zero, and nothing to put
// back by hand.
class FeedbackTest : public ::testing::Test {
 protected:
  explicit FeedbackTest(platform::RuntimeOptions options = {}) : runtime(std::move(options)) {}
  platform::Runtime runtime;
  RecordedTrace trace;
  platform::World& world = runtime.world();
};

}  // namespace run_feedback_test
