// The Over screen's video through the game binary: a run lost with a haul, the video button,
// the full-screen video over the paused game, and what the store holds afterwards.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>

#include "scenarios/GameBinaryRun.h"
#include "support/Process.h"

using scenario::BinaryRun;
using scenario::BinaryRunOptions;
using scenario::RunGameScene;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A command for the frame of that number (the script runs what is due at a frame's start).
std::string At(long long frame, const std::string& command) {
  return fmt::format("at {:.4f} {}\n", frame * kFrame - 0.005, command);
}

// A run that cuts a few enemies and is then lost: the built-in player's first taps, replayed
// by a script, then no more taps, so the next enemy falls through.
struct LostRun {
  std::string script;
  long long overFrame = 0;  // the frame the run was lost in
  int gems = 0, kills = 0;
};

LostRun PlayAndLose(const std::filesystem::path& scratch) {
  const BinaryRun autoplay = RunGameScene(scratch / "autoplay", BinaryRunOptions().Autoplay().Frames(700));
  LostRun run;
  run.script = At(autoplay.trace.Named("UI.onGameStart").at(0)["frame"], "click PlayButton");
  const auto taps = autoplay.trace.Named("WeaponControlles.onAttack");
  for (size_t i = 0; i < taps.size() && i < 8; ++i) run.script += At(taps[i]["frame"], "tap 540 1500");
  const BinaryRun lost = RunGameScene(scratch / "lost", BinaryRunOptions().Script(run.script).Frames(1200));
  const auto over = lost.trace.Named("Emoji.onMiss");
  if (over.empty()) return run;
  run.overFrame = over[0]["frame"];
  const nlohmann::json haul = lost.trace.Args("Score.onScoreUpdate").at(0);  // gems, kills, true
  run.gems = haul[0];
  run.kills = haul[1];
  return run;
}

class ScenarioRewardedVideo : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    scratch = new test_support::TempDir;
    lost = new LostRun(PlayAndLose(scratch->path()));
  }
  static void TearDownTestSuite() {
    delete lost;
    delete scratch;
  }
  void SetUp() override {
    ASSERT_GT(lost->overFrame, 0) << "the scripted run was not lost";
    ASSERT_GT(lost->kills, 0) << "the scripted run cut nothing";
  }
  // The lost run, then a press on the video button 40 frames into the results.
  static std::string PressReward(long long closeAfterFrames) {
    const long long press = lost->overFrame + 40;
    return lost->script + At(press, "click RewardButton") + At(press + closeAfterFrames, "click AdCloseButton");
  }
  static inline test_support::TempDir* scratch = nullptr;
  static inline LostRun* lost = nullptr;
};

TEST_F(ScenarioRewardedVideo, AVideoWatchedToTheEndMultipliesTheHaulOnceAndTheTraceRepeats) {
  test_support::TempDir dir;
  const std::string script = PressReward(6 * 60);  // the video lasts 5 seconds
  const BinaryRun run = RunGameScene(dir / "data", BinaryRunOptions().Script(script).Frames(lost->overFrame + 600));
  const auto& t = run.trace;
  EXPECT_EQ(t.Sequence({"ad.show", "focus", "ad.rewarded", "ad.dismissed", "RewardOver.onRewardOver"}),
            (std::vector<std::string>{"ad.show [1]", "focus [false]", "ad.rewarded [1]", "ad.dismissed [1]",
                                      "focus [true]", "RewardOver.onRewardOver []"}));
  // The game stood still behind the video: nothing but the SDK and the service's hand-overs.
  const long long shown = t.Named("focus").at(0)["frame"], back = t.Named("focus").at(1)["frame"];
  for (const nlohmann::json& line : t.Lines()) {
    if (line["frame"] > shown && line["frame"] < back) {
      EXPECT_TRUE(line["kind"] == "platform" || line["name"] == "AdsRewarded.onAdVisible") << line.dump();
    }
  }

  const nlohmann::json reward = t.Args("Score.onScoreUpdate").back();  // extra gems, extra kills, false
  EXPECT_EQ(reward[2], false);
  const int extra = reward[1].get<int>() / lost->kills;  // the multiplier less one
  EXPECT_TRUE(extra == 1 || extra == 3) << reward.dump();
  const nlohmann::json prefs = scenario::DumpPrefs(dir / "data");
  EXPECT_EQ(prefs["kills"], lost->kills * (extra + 1));
  EXPECT_EQ(prefs["gems"], lost->gems * (extra + 1));
  EXPECT_EQ(t.Count("Score.onScoreUpdate"), 2u);  // the run's end and the reward: once
  // The video button clicks on the press, as every other button does.
  const long long press = lost->overFrame + 40;
  size_t clicksAtThePress = 0;
  for (const nlohmann::json& line : t.Named("sound"))
    if (line["frame"] == press && line["args"][0] == "_click") ++clicksAtThePress;
  EXPECT_EQ(clicksAtThePress, 1u);

  test_support::TempDir again;
  const BinaryRun repeat = RunGameScene(again / "data", BinaryRunOptions().Script(script).Frames(lost->overFrame + 600));
  EXPECT_EQ(test_support::ReadFile(again / "data.trace.jsonl"), test_support::ReadFile(dir / "data.trace.jsonl"));
}

TEST_F(ScenarioRewardedVideo, AVideoClosedEarlyGrantsNothing) {
  test_support::TempDir dir;
  const BinaryRun run =
      RunGameScene(dir / "data", BinaryRunOptions().Script(PressReward(2 * 60)).Frames(lost->overFrame + 600));
  EXPECT_EQ(run.trace.Count("ad.dismissed"), 1u);
  EXPECT_EQ(run.trace.Count("ad.rewarded"), 0u);
  EXPECT_EQ(run.trace.Count("RewardOver.onRewardOver"), 0u);
  EXPECT_EQ(run.trace.Sequence({"focus"}), (std::vector<std::string>{"focus [false]", "focus [true]"}));
  EXPECT_EQ(scenario::DumpPrefs(dir / "data")["kills"], lost->kills);
}

TEST_F(ScenarioRewardedVideo, WithNoFillTheButtonNeverShowsAndTheGameGoesOn) {
  test_support::TempDir dir;
  const long long press = lost->overFrame + 40;
  BinaryRun run = RunGameScene(
      dir / "data",
      BinaryRunOptions().Ads("never").Script(lost->script + At(press, "click ReplayButton")).Frames(press + 120));
  EXPECT_EQ(run.trace.Count("ad.loaded"), 0u);
  EXPECT_GE(run.trace.Count("ad.failedToLoad"), 2u);  // retried, after a pause each time
  EXPECT_LE(run.trace.Count("ad.failedToLoad"), 6u);
  EXPECT_EQ(run.trace.Count("UI.onGameStart"), 2u);

  test_support::TempDir pressed;
  run = RunGameScene(pressed / "data", BinaryRunOptions()
                                           .Ads("never")
                                           .Script(lost->script + At(press, "click RewardButton"))
                                           .Frames(press + 10)
                                           .ExitStatus(2));
  EXPECT_NE(run.process.err.find("click RewardButton"), std::string::npos) << run.process.err;
}

TEST_F(ScenarioRewardedVideo, AVideoThatFailsToShowLeavesNoOverlayAndTheGameGoesOn) {
  test_support::TempDir dir;
  const long long press = lost->overFrame + 40;
  const std::string script =
      lost->script + At(press, "click RewardButton") + At(press + 30, "click ReplayButton");
  const BinaryRun run =
      RunGameScene(dir / "data", BinaryRunOptions().Ads("show-fails").Script(script).Frames(press + 90));
  EXPECT_EQ(run.trace.Sequence({"AdsRewarded.onAdVisible", "ad.failedToShow", "AdsRewarded.onRewardedShowFailed"}),
            (std::vector<std::string>{"AdsRewarded.onAdVisible [true]", "ad.failedToShow [1,\"The video could not be played\"]",
                                      "AdsRewarded.onRewardedShowFailed []"}));
  EXPECT_EQ(run.trace.Count("focus"), 0u);
  // The replay button could be pressed: no overlay was left over the game.
  EXPECT_EQ(run.trace.Count("UI.onGameStart"), 2u);
}

}  // namespace
