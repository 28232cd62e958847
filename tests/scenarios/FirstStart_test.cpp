// The first start of the game as a new player meets it, through the binary with no --scene:
// consent, the tutorial played by a script, the game; and what every later start skips.
#include <gtest/gtest.h>

#include "scenarios/GameBinaryRun.h"

namespace scenario {
namespace {

// Accepts, cuts the enemy in flight with a run of taps, lets the gem and the friend freeze and
// resumes each with its hint, then presses the end card. The times fit seed 1.
constexpr const char* kTutorialScript = R"(# consent, then the tutorial
at 0.5 click ConsentAcceptButton
at 2.0 click TutorialStartButton
at 2.3 tap 540 1500
at 2.4 tap 540 1500
at 2.5 tap 540 1500
at 2.6 tap 540 1500
at 2.7 tap 540 1500
at 2.8 tap 540 1500
at 2.9 tap 540 1500
at 3.0 tap 540 1500
at 3.1 tap 540 1500
at 5.0 click TutorialHintButton
at 7.8 click TutorialHintButton
at 9.5 click TutorialEndButton
)";

TEST(ScenarioFirstStart, ConsentThenTheTutorialThenTheGameAndLaterStartsGoStraightToTheGame) {
  test_support::TempDir dir;
  const BinaryRun first =
      RunGameScene(dir.path() / "data", BinaryRunOptions().FromStart().Frames(720).Script(kTutorialScript));
  EXPECT_EQ(first.trace.Args("scene load"), (std::vector<json>{{0}, {1}, {2}}));
  EXPECT_EQ(first.trace.Sequence({"Emoji.onKill", "TutorialEmoji.onPause", "TutorialButtonHint.onPress",
                                  "Emoji.onMiss"}),
            (std::vector<std::string>{"Emoji.onKill [\"Enemy\"]", "TutorialEmoji.onPause []",
                                      "TutorialButtonHint.onPress []", "Emoji.onMiss []", "TutorialEmoji.onPause []",
                                      "TutorialButtonHint.onPress []", "Emoji.onMiss []"}));
  const json stored = DumpPrefs(dir.path() / "data");
  EXPECT_EQ(stored["_consent"], 1);
  EXPECT_EQ(stored["tutorial_passed"], 1);

  // No consent window (clicking its button would be a script error) and no tutorial.
  const BinaryRun second = RunGameScene(dir.path() / "data", BinaryRunOptions().FromStart().Frames(90));
  EXPECT_EQ(second.trace.Args("scene load"), (std::vector<json>{{0}, {2}}));
  RunGameScene(dir.path() / "data", BinaryRunOptions()
                                        .FromStart()
                                        .Frames(90)
                                        .Script("at 0.5 click ConsentAcceptButton\n")
                                        .ExitStatus(2));
}

TEST(ScenarioFirstStart, DecliningQuitsAndStoresNothing) {
  test_support::TempDir dir;
  const BinaryRun run = RunGameScene(dir.path() / "data", BinaryRunOptions().FromStart().Frames(600).Script(
                                                              "at 0.5 click ConsentDeclineButton\n"));
  EXPECT_EQ(run.trace.Count("quit"), 1u);
  EXPECT_EQ(run.trace.Count("prefs save"), 0u);
  EXPECT_LT(run.trace.Lines().back()["frame"].get<int>(), 60);
  const json stored = DumpPrefs(dir.path() / "data");
  EXPECT_FALSE(stored.contains("_consent")) << stored.dump();
  EXPECT_FALSE(stored.contains("tutorial_passed")) << stored.dump();
}

TEST(ScenarioFirstStart, ThePrivacyLinkOpensThePolicyAndTheWindowStays) {
  test_support::TempDir dir;
  const BinaryRun run = RunGameScene(
      dir.path() / "data",
      BinaryRunOptions().FromStart().Frames(120).Script("at 0.5 click PrivacyPolicyButton\nat 1.5 click ConsentAcceptButton\n"));
  EXPECT_EQ(run.trace.Args("url"), (std::vector<json>{{"https://quorvel.example/moodcut/privacy"}}));
  EXPECT_EQ(run.trace.Count("prefs save"), 1u);  // the acceptance after it
}

TEST(ScenarioFirstStart, TheAutoplayerGetsFromAFreshStartIntoRuns) {
  test_support::TempDir dir;
  const BinaryRun run = RunGameScene(dir.path() / "data", BinaryRunOptions().FromStart().Autoplay().Frames(1500));
  EXPECT_EQ(run.trace.Args("scene load"), (std::vector<json>{{0}, {1}, {2}}));
  const double gameLoaded = run.trace.Named("scene load").back()["time"].get<double>();
  bool runStarted = false;
  for (const json& start : run.trace.Named("UI.onGameStart")) runStarted |= start["time"].get<double>() > gameLoaded;
  EXPECT_TRUE(runStarted);
}

}  // namespace
}  // namespace scenario
