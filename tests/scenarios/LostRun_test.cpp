// A run nobody plays: the first enemy falls through and ends it, and nothing is stored.
#include <gtest/gtest.h>

#include <algorithm>

#include "scenarios/GameBinaryRun.h"

namespace scenario {
namespace {

TEST(ScenarioLostRun, AnEnemyFallingThroughEndsTheRunAndAnEmptyRunStoresNothing) {
  test_support::TempDir dir;
  // The script's one input is the click on Play and autoplay is off, so no tap ever cuts an enemy;
  // 30 * 60 frames at 60 a second make the 30 s of the message below.
  const BinaryRun run =
      RunGameScene(dir / "data", BinaryRunOptions().Frames(30 * 60).Seed(5).Script("at 0.5 click PlayButton\n"));
  const std::vector<json>& lines = run.trace.Lines();
  const auto miss = std::find_if(lines.begin(), lines.end(), [](const json& l) { return l["name"] == "Emoji.onMiss"; });
  // An assert rather than an expect, because the prefs check further down starts its search from
  // this iterator.
  ASSERT_NE(miss, lines.end()) << "no enemy fell through in 30 s";

  EXPECT_EQ(run.trace.Count("Emoji.onKill"), 0u);
  EXPECT_EQ(run.trace.Count("Emoji.onMiss"), 1u) << "one miss ends the run; the pool is retired";
  EXPECT_EQ(run.trace.Sequence({"UI.onState", "Score.onEndSession", "Score.onScoreUpdate", "Score.onSave"}),
            (std::vector<std::string>{"UI.onState [\"Menu\"]", "UI.onState [\"Game\"]", "UI.onState [\"Over\"]",
                                      "Score.onEndSession [0]", "Score.onScoreUpdate [0,0,true]"}));
  // Searched from the miss onwards, so a save made earlier, while the game starts, does not count
  // against the run.
  EXPECT_TRUE(std::none_of(miss, lines.end(), [](const json& l) { return l["name"] == "prefs save"; }))
      << "a run that collected nothing flushes nothing";

  // A separate process reads the store back after the game has exited; the totals must be absent,
  // not stored as 0.
  const json prefs = DumpPrefs(dir / "data");
  EXPECT_FALSE(prefs.contains("kills")) << prefs.dump();
  EXPECT_FALSE(prefs.contains("gems")) << prefs.dump();
}

}  // namespace
}  // namespace scenario
