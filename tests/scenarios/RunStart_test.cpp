// How a run begins and how taps become swings, on the real game scene.
#include <gtest/gtest.h>

#include <algorithm>

#include "scenarios/GameBinaryRun.h"
#include "scenarios/GameSceneHarness.h"

namespace scenario {
namespace {

bool AnyTargetInFlight(GameSceneHarness& game) {
  for (const platform::SceneObject* target : game.Object("Targets").children())
    if (target->activeSelf()) return true;
  return false;
}

TEST(ScenarioRunStart, TheFirstThrowComesOneSecondAfterEachStart) {
  GameSceneHarness game(SceneOptions().Seed(3).Autoplay());
  game.Start();
  // The frames in which some target was in flight, over the first two runs.
  std::vector<long long> inFlight;
  ASSERT_TRUE(game.StepUntil(
      [&] {
        if (AnyTargetInFlight(game)) inFlight.push_back(platform::Time::frameCount);
        return game.trace().Count("UI.onGameStart") == 3;
      },
      600.0));
  const std::vector<json> starts = game.trace().Named("UI.onGameStart");
  for (int run = 0; run < 2; ++run) {
    const long long start = starts[run]["frame"];
    const auto first = std::find_if(inFlight.begin(), inFlight.end(), [&](long long f) { return f >= start; });
    ASSERT_NE(first, inFlight.end());
    EXPECT_NEAR(*first - start, 60, 1) << "run " << run + 1;
  }
}

TEST(ScenarioRunStart, EveryRunStartsWithOneSwingTheFirstFromTheLeft) {
  test_support::TempDir dir;
  const BinaryRun run = RunGameScene(dir / "data", BinaryRunOptions().Frames(4 * 3600).Seed(11).Autoplay());
  const std::vector<json>& lines = run.trace.Lines();
  int runs = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i]["name"] != "UI.onGameStart") continue;
    ++runs;
    ASSERT_LT(i + 1, lines.size());
    // The swing is the start's own: same frame, next raise, before any tap could come.
    EXPECT_EQ(lines[i + 1]["name"], "Weapon.onAttack") << "run " << runs;
    EXPECT_EQ(lines[i + 1]["frame"], lines[i]["frame"]) << "run " << runs;
    if (runs == 1) {
      EXPECT_EQ(lines[i + 1]["args"], json::array({true}));
    }
  }
  EXPECT_GE(runs, 2) << "the autoplayer should have lost and replayed at least once";
}

TEST(ScenarioRunStart, TapsDuringASwingMakeOneSwing) {
  test_support::TempDir dir;
  // The start's own swing is over by 1.5 s; the second tap lands 0.1 s into the next swing.
  const BinaryRun run = RunGameScene(dir / "data", BinaryRunOptions().Frames(120).Script("at 0.5 click PlayButton\n"
                                                                                         "at 1.5 tap 540 1000\n"
                                                                                         "at 1.6 tap 540 1000\n"));
  const std::vector<json> swings = run.trace.Named("Weapon.onAttack");
  ASSERT_EQ(swings.size(), 2u);  // the start's and the first tap's
  EXPECT_EQ(swings[1]["args"], json::array({false})) << "the second swing starts from the right";
  EXPECT_EQ(run.trace.Count("WeaponControlles.onAttack"), 2u);
  EXPECT_EQ(run.trace.Named("WeaponControlles.onAttack")[0]["frame"], swings[1]["frame"]);
}

}  // namespace
}  // namespace scenario
