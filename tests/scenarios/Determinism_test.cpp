// Same seed, same input, same game: two runs of the binary write the same trace, byte for byte.
#include <gtest/gtest.h>

#include "scenarios/GameBinaryRun.h"

namespace scenario {
namespace {

TEST(ScenarioDeterminism, TheSameSeedAndInputGiveTheSameTrace) {
  test_support::TempDir dir;
  const BinaryRunOptions options = BinaryRunOptions().Frames(2 * 3600).Seed(51).Autoplay();
  const BinaryRun first = RunGameScene(dir / "first", options);
  const BinaryRun second = RunGameScene(dir / "second", options);
  ASSERT_GT(first.trace.Count("Emoji.onKill"), 0u);
  EXPECT_EQ(test_support::ReadFile(dir / "first.trace.jsonl"), test_support::ReadFile(dir / "second.trace.jsonl"));
}

}  // namespace
}  // namespace scenario
