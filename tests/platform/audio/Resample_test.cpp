/*
 * Runs ResampleForPitch over a table of small sample buffers and compares the whole output
 * exactly, so both the values and the number of frames are fixed.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cstdint>
#include <vector>

#include "platform/audio/Resample.h"
#include "support/CaseNames.h"

using platform::ResampleForPitch;

namespace {

struct Case {
  const char* what;
  std::vector<int16_t> in;
  int channels;
  float pitch;
  std::vector<int16_t> out;
  friend void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }
};

class Resample : public ::testing::TestWithParam<Case> {};

TEST_P(Resample, PlaysFasterOrSlower) {
  const Case& c = GetParam();
  EXPECT_EQ(ResampleForPitch(c.in, c.channels, c.pitch), c.out) << c.what;
}

// Output frame i is read at input position i times the pitch. At 0.5 the positions are 0, 0.5, 1
// and 1.5, giving 0, 50, 100 and, past the last frame, 100 again.
INSTANTIATE_TEST_SUITE_P(
    Cases, Resample,
    ::testing::Values(Case{"normal pitch is the same", {0, 100, 200, 300}, 1, 1.0f, {0, 100, 200, 300}},
                      Case{"double pitch takes every other frame", {0, 100, 200, 300}, 1, 2.0f, {0, 200}},
                      Case{"half pitch interpolates between frames", {0, 100}, 1, 0.5f, {0, 50, 100, 100}},
                      Case{"stereo frames keep their channels apart", {0, -10, 100, -110, 200, -210, 300, -310}, 2,
                           2.0f, {0, -10, 200, -210}},
                      Case{"nothing in, nothing out", {}, 2, 1.5f, {}}), test_support::CaseName());

}  // namespace
