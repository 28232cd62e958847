// The achievements and leaderboard screens over the game, opened from the menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gameservices/LeaderboardScreen.h"
#include "platform/gameservices/ServicesStore.h"
#include "scenarios/GameBinaryRun.h"

namespace {

using scenario::BinaryRunOptions;
using scenario::RunGameScene;

// Filters the trace to three names and keeps their order, so an expected list also fails on an
// extra screen, a repeated focus change or a game start out of turn.
std::vector<std::string> ScreenSequence(const scenario::ScenarioTrace& trace) {
  return trace.Sequence({"services.show", "focus", "UI.onGameStart"});
}

// Each screen takes the focus away when it opens and gives it back when it closes, hence a false
// and true pair per screen. The final press on PlayButton shows the menu can be pressed again
// after both ways of closing.
TEST(ServicesScreens, EachOpensOverTheMenuAndClosesByItsButtonOrTheBackKey) {
  test_support::TempDir dir;
  const auto run = RunGameScene(dir / "data", BinaryRunOptions().Frames(300).Script(
                                                  "at 0.5 click LeaderboardButton\n"
                                                  "at 1 click ServicesCloseButton\n"
                                                  "at 1.5 click AchievementsButton\n"
                                                  "at 2 key back\n"
                                                  "at 2.5 click PlayButton\n"));
  EXPECT_EQ(ScreenSequence(run.trace),
            (std::vector<std::string>{"services.show [\"leaderboard\"]", "focus [false]", "focus [true]",
                                      "services.show [\"achievements\"]", "focus [false]", "focus [true]",
                                      "UI.onGameStart []"}));
  // The back key closed the screen and went no further: it did not also quit the game.
  EXPECT_EQ(run.trace.Count("quit"), 0u);
}

// The second click is refused because the leaderboard is still open, which ends the game with
// status 2 and an error naming the screen in the way.
TEST(ServicesScreens, WhileOneIsUpTheGameBehindCannotBePressed) {
  test_support::TempDir dir;
  const auto run = RunGameScene(dir / "data", BinaryRunOptions().Frames(120).ExitStatus(2).Script(
                                                  "at 0.5 click LeaderboardButton\nat 1 click PlayButton\n"));
  EXPECT_NE(run.process.err.find("the leaderboard is over the game"), std::string::npos) << run.process.err;
}

TEST(ServicesScreens, OfflineTheButtonsTryASignInAndOpenNothing) {
  test_support::TempDir dir;
  const auto script = dir / "input.txt";
  test_support::WriteFile(script, "at 0.5 click LeaderboardButton\nat 1 click AchievementsButton\n");
  const auto traceFile = dir / "trace.jsonl";
  // At 60 frames a second, 90 frames last 1.5 seconds, enough for the clicks at 0.5 and 1.
  const auto result = test_support::RunGame({"--headless", "--scene", "2", "--frames", "90", "--offline", "--data-dir",
                                             (dir / "data").string(), "--input", script.string(), "--trace",
                                             traceFile.string()});
  // A failed run may leave no usable trace, so the status is settled before the file is read.
  ASSERT_EQ(result.status, 0) << result.err;
  const auto trace = scenario::ScenarioTrace::FromFile(traceFile);
  EXPECT_EQ(trace.Args("services.signIn").size(), 3u);  // at the start, then one per button
  EXPECT_EQ(trace.Count("services.show"), 0u);
  EXPECT_EQ(trace.Count("focus"), 0u);
}

TEST(LeaderboardScreen, RunsRankBestFirstAndEqualScoresShareTheBetterRank) {
  using Score = platform::ServicesStore::Score;
  // Scores sort to 12, 9, 5, 5, 0, which puts the entries in the order 5, 2, 1, 3, 4. A rank is
  // one more than the number of strictly better scores: both fives are third, and the zero is
  // fifth, not fourth. An entry that isn't in the list gets 0.
  const auto ranked = platform::LeaderboardScreen::Ranked({{1, 5, 0}, {2, 9, 0}, {3, 5, 0}, {4, 0, 0}, {5, 12, 0}});
  std::vector<int64_t> order;
  for (const Score& s : ranked) order.push_back(s.entry);
  EXPECT_EQ(order, (std::vector<int64_t>{5, 2, 1, 3, 4}));
  EXPECT_EQ(platform::LeaderboardScreen::RankOf(ranked, 5), 1u);
  EXPECT_EQ(platform::LeaderboardScreen::RankOf(ranked, 1), 3u);
  EXPECT_EQ(platform::LeaderboardScreen::RankOf(ranked, 3), 3u);
  EXPECT_EQ(platform::LeaderboardScreen::RankOf(ranked, 4), 5u);
  EXPECT_EQ(platform::LeaderboardScreen::RankOf(ranked, 99), 0u);
}

// Autoplay for a while: every finished run is on the leaderboard, and the events count the
// trace's kills and gems; a second start sees the same.
TEST(ServicesScreens, AutoplayRunsAllReachTheStoreAndTheCountersAgreeWithTheTrace) {
  test_support::TempDir dir;
  const auto data = dir / "data";
  const auto run = RunGameScene(data, BinaryRunOptions().Frames(14000).Seed(3).Autoplay());
  std::vector<int64_t> endedWith;
  for (const auto& args : run.trace.Args("Score.onEndSession")) endedWith.push_back(args[0].get<int64_t>());
  int64_t kills = 0, gems = 0;
  for (const auto& args : run.trace.Args("Score.onScoreUpdate")) {
    if (!args[2].get<bool>()) continue;  // reward multipliers count as other events
    gems += args[0].get<int64_t>();
    kills += args[1].get<int64_t>();
  }
  // With two or more finished runs, the comparison below checks the order of the scores as well as
  // their values.
  ASSERT_GE(endedWith.size(), 2u);

  for (int start = 0; start < 2; ++start) {
    // The first pass checks what the autoplay run stored, the second what is left after another
    // start on the same data.
    auto store = platform::ServicesStore::Open(data);
    std::vector<int64_t> posted;
    for (const auto& score : store->Scores("CgkIzOqv1pQbEAIQEQ")) posted.push_back(score.score);
    EXPECT_EQ(posted, endedWith);
    EXPECT_EQ(store->EventCount("CgkIzOqv1pQbEAIQJw"), kills);  // EventKillsEarned
    EXPECT_EQ(store->EventCount("CgkIzOqv1pQbEAIQKw"), gems);   // EventGemsEarned
    // The store is let go before the game is started again on the same directory.
    store.reset();
    if (start == 0) RunGameScene(data, BinaryRunOptions().Frames(10));  // a second start changes none of it
  }
}

}  // namespace
