// The launch counter and the review prompt across real restarts of the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gameservices/ServicesStore.h"
#include "platform/prefs/PrefsDatabase.h"
#include "scenarios/GameBinaryRun.h"
#include "support/CaseNames.h"

namespace {

using scenario::BinaryRunOptions;
using scenario::RunGameScene;

// Two seconds: the request goes out one second after the start.
const BinaryRunOptions kLaunch = BinaryRunOptions().Frames(120);

// One row runs the game asks.size() times in a row on one data directory, so asks[i] speaks of
// launch number stored + 1 + i. With stored 8 and {false, true, false}, launches 9, 10 and 11 run
// and only the tenth may ask.
struct LaunchCase {
  const char* what;
  int stored;                // "_launchCount" before the first of the launches
  std::vector<bool> asks;    // whether each launch asks for a review
};

class ReviewLaunches : public ::testing::TestWithParam<LaunchCase> {};

TEST_P(ReviewLaunches, OnlyTheListedLaunchesAskForAReview) {
  const LaunchCase& c = GetParam();
  test_support::TempDir dir;
  const auto data = dir / "data";
  // A stored value of 0 writes nothing, so that row starts with no data from the test, as on a
  // first install.
  if (c.stored > 0) {
    // The handle goes out of scope at the closing brace, before the first launch uses the same
    // directory.
    auto prefs = platform::PrefsDatabase::Open(data);
    prefs->SetInt("_launchCount", c.stored);
  }
  for (size_t i = 0; i < c.asks.size(); ++i) {
    // Reusing the directory is what carries the count from one launch to the next; a fresh one
    // would restart it each time.
    const auto run = RunGameScene(data, kLaunch);
    const auto requests = run.trace.Named("review.request");
    // This has to be an ASSERT: the block below reads requests[0], which doesn't exist when the
    // list is empty.
    ASSERT_EQ(requests.size(), c.asks[i] ? 1u : 0u) << "launch " << c.stored + 1 + int(i);
    if (c.asks[i]) {
      EXPECT_EQ(requests[0]["frame"], 61);  // one second of 60 Hz frames after the start
    }
  }
  // Launches that don't ask are counted too: the row starting at 99 ends at 102 after its three
  // launches.
  EXPECT_EQ(scenario::DumpPrefs(data)["_launchCount"], c.stored + int(c.asks.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Counts, ReviewLaunches,
    ::testing::Values(LaunchCase{"first_launches", 0, {false, false, false, false, true, false}},
                      LaunchCase{"tenth", 8, {false, true, false}},
                      LaunchCase{"twenty_fifth", 23, {false, true, false}},
                      LaunchCase{"fiftieth", 48, {false, true, false}},
                      LaunchCase{"hundredth_and_never_after", 99, {true, false, false}},
                      LaunchCase{"far_beyond", 5000, {false}}), test_support::CaseName());

// Storing 4 makes the next launch the fifth, the earliest one that asks for a review.
void StoreLaunchCount(const std::filesystem::path& data, int count) {
  auto prefs = platform::PrefsDatabase::Open(data);
  prefs->SetInt("_launchCount", count);
}

// The store is a temporary that lives until the return statement ends; the list is returned by
// value and outlives it.
std::vector<platform::ServicesStore::Review> KeptReviews(const std::filesystem::path& data) {
  return platform::ServicesStore::Open(data)->Reviews();
}

TEST(ReviewPrompt, ShowsOnceOverTenLaunchesAndAPromptLeftOpenCountsAsNotNow) {
  test_support::TempDir dir;
  const auto data = dir / "data";
  int shown = 0;
  // No script answers the prompt, so the run that shows it ends after its 120 frames with the
  // prompt still open.
  for (int launch = 1; launch <= 10; ++launch) shown += int(RunGameScene(data, kLaunch).trace.Count("review.shown"));
  // The fifth launch shows it; the tenth asks within the quiet period and is turned down.
  EXPECT_EQ(shown, 1);
  const auto reviews = KeptReviews(data);
  // One entry after ten launches means the request turned down on the tenth left no answer of its
  // own.
  ASSERT_EQ(reviews.size(), 1u);
  EXPECT_EQ(reviews[0].answer, platform::ServicesStore::ReviewAnswer::NotNow);
}

TEST(ReviewPrompt, TheGameWaitsBehindItAndAStarIsKeptAndTraced) {
  test_support::TempDir dir;
  const auto data = dir / "data";
  StoreLaunchCount(data, 4);
  // The request goes out at one second, so the star is clicked at 1.5 with the prompt open and
  // Play at 2.5 once it has closed. 200 frames last about 3.3 seconds, enough for both.
  const auto run = RunGameScene(data, BinaryRunOptions().Frames(200).Script("at 1.5 click ReviewStar4\nat 2.5 click PlayButton\n"));
  // The order matters: focus is back before the answer is traced, and the run starts only after
  // both.
  EXPECT_EQ(run.trace.Sequence({"review.shown", "focus", "review.answer", "UI.onGameStart"}),
            (std::vector<std::string>{"review.shown []", "focus [false]", "focus [true]", "review.answer [\"Star4\"]",
                                      "UI.onGameStart []"}));
  const auto reviews = KeptReviews(data);
  ASSERT_EQ(reviews.size(), 1u);
  EXPECT_EQ(reviews[0].answer, platform::ServicesStore::ReviewAnswer::Star4);
}

TEST(ReviewPrompt, OnlyItsOwnControlsCanBePressedAndTheBackKeyAnswersNotNow) {
  test_support::TempDir dir;
  const auto data = dir / "data";
  StoreLaunchCount(data, 4);
  // The click on the covered button ends the game with status 2, which the options must name as
  // the expected result.
  const auto blocked = RunGameScene(data, BinaryRunOptions().Frames(200).Script("at 1.5 click PlayButton\n").ExitStatus(2));
  EXPECT_NE(blocked.process.err.find("the review prompt is over the game"), std::string::npos) << blocked.process.err;

  const auto again = dir / "again";  // a fresh install: the first one's prompt starts a quiet period
  StoreLaunchCount(again, 4);
  const auto back = RunGameScene(again, BinaryRunOptions().Frames(200).Script("at 1.5 key back\nat 2 click PlayButton\n"));
  EXPECT_EQ(back.trace.Args("review.answer"), (std::vector<nlohmann::json>{nlohmann::json::array({"NotNow"})}));
  // The click at 2 seconds starting a run shows that the back key had closed the prompt by then.
  EXPECT_EQ(back.trace.Count("UI.onGameStart"), 1u);
  EXPECT_EQ(back.trace.Count("quit"), 0u);  // the back key went to the prompt, not to the game
}

TEST(ReviewPrompt, OfflineTheRequestFailsAndNothingShows) {
  test_support::TempDir dir;
  const auto data = dir / "data";
  StoreLaunchCount(data, 4);
  const auto traceFile = dir / "trace.jsonl";
  // The game is started directly here, with its own trace path, for the same 120 frames as the
  // other launches.
  const auto result = test_support::RunGame({"--headless", "--scene", "2", "--frames", "120", "--offline",
                                             "--data-dir", data.string(), "--trace", traceFile.string()});
  ASSERT_EQ(result.status, 0) << result.err;
  const auto trace = scenario::ScenarioTrace::FromFile(traceFile);
  // The request is still made offline; comparing the whole list also rules out a second attempt
  // within these frames.
  EXPECT_EQ(trace.Args("review.request"), (std::vector<nlohmann::json>{nlohmann::json::array({-2})}));
  EXPECT_EQ(trace.Count("review.shown"), 0u);
  EXPECT_EQ(trace.Sequence({"services.signIn", "Unable to sign in to Google Play Games Services"}),
            (std::vector<std::string>{"services.signIn [false]", "Unable to sign in to Google Play Games Services []"}));
}

}  // namespace
