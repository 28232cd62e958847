#pragma once
// A fresh clock, an empty preference store and a recorded trace, for the tests of the score,
// the feedback effects, the colours, sound and vibration.
#include "support/Frames.h"
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/device/RecordedTrace.h"
#include "platform/prefs/PrefsDatabase.h"
#include "platform/prefs/PrefsStore.h"

namespace run_feedback_test {

constexpr double FRAME = test_support::kFrame;

inline void Step(platform::World& world, double seconds = FRAME) { test_support::RunFrame(world, seconds); }

inline void StepFor(platform::World& world, double seconds) {
  for (double t = 0; t < seconds; t += FRAME) Step(world);
}

// The world is declared after the prefs and the trace, so that its components go first.
class FeedbackTest : public ::testing::Test {
 protected:
  FeedbackTest() {
    platform::Time::Reset();
    platform::PrefsStore::Install(prefs.get());
  }
  ~FeedbackTest() override { platform::Time::Reset(); }

  std::unique_ptr<platform::PrefsDatabase> prefs = platform::PrefsDatabase::OpenInMemory();
  RecordedTrace trace;
  platform::World world;
};

}  // namespace run_feedback_test
