// The kill and gem totals: stored at the end of each run, read back by the next start, and
// thrown away when the store was edited by hand.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/ui/Text.h"
#include "scenarios/GameBinaryRun.h"
#include "scenarios/GameSceneHarness.h"

namespace scenario {
namespace {

// 4 * 3600 is 14,400 frames, four minutes at 60 frames a second. Both tests need kills and gems in
// the store by the end, so shortening it can leave them nothing to compare.
const BinaryRunOptions kFourMinutesOfAutoplay = BinaryRunOptions().Frames(4 * 3600).Seed(31).Autoplay();

struct Totals {
  int kills = 0;
  int gems = 0;
};

// What the finished runs of a trace added up to, as the score reported them.
Totals TotalsOfFinishedRuns(const ScenarioTrace& trace) {
  // Kills come from the end-of-session calls, gems only from score updates whose third argument is
  // true. Updates raised with false are left out of the gems: gem updates of (4, true) and (8,
  // false) add 4, not 12.
  Totals t;
  for (const json& args : trace.Args("Score.onEndSession")) t.kills += args[0].get<int>();
  for (const json& args : trace.Args("Score.onScoreUpdate"))
    if (args[2] == true) t.gems += args[0].get<int>();
  return t;
}

// A failed ASSERT here returns from this function only, so the calling test carries on after it.
void Execute(const std::filesystem::path& database, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(database.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  // An UPDATE that matches no row still returns SQLITE_OK. Requiring one changed row proves that
  // the edit reached the stored total.
  EXPECT_EQ(sqlite3_changes(db), 1) << sql;
  sqlite3_close(db);
}

TEST(ScenarioStoredTotals, TheRunsTotalsAreStoredAndTheNextStartShowsThem) {
  test_support::TempDir dir;
  const BinaryRun run = RunGameScene(dir / "data", kFourMinutesOfAutoplay);
  const Totals reported = TotalsOfFinishedRuns(run.trace);
  ASSERT_GT(reported.kills, 0);
  ASSERT_GT(reported.gems, 0);

  const json prefs = DumpPrefs(dir / "data");
  // The default of -1 makes a missing key fail the comparison, since both reported totals are
  // known to be above zero here.
  EXPECT_EQ(prefs.value("kills", -1), reported.kills) << prefs.dump();
  EXPECT_EQ(prefs.value("gems", -1), reported.gems) << prefs.dump();

  GameSceneHarness second(SceneOptions().Seed(2).DataDir(dir / "data"));
  second.Start();
  second.StepFrames(2);
  EXPECT_EQ(second.Get<platform::Text>("UI/TotalsCanvas/Totals/Kills/Value").text, std::to_string(reported.kills));
  EXPECT_EQ(second.Get<platform::Text>("UI/TotalsCanvas/Totals/Gems/Value").text, std::to_string(reported.gems));
  EXPECT_EQ(second.trace().Count("ScoreChecker.onScoreReseted"), 0u);
}

TEST(ScenarioStoredTotals, AnEditedTotalClearsBothTotalsAtTheNextStart) {
  test_support::TempDir dir;
  RunGameScene(dir / "data", kFourMinutesOfAutoplay);
  const json before = DumpPrefs(dir / "data");
  ASSERT_TRUE(before.contains("kills") && before.contains("gems")) << before.dump();

  // Only the kills row is altered, yet the checks below expect the gems to go too: one bad total
  // discards the pair.
  Execute(dir / "data" / "prefs.sqlite", "UPDATE prefs SET value=value+5 WHERE key='kills'");
  const BinaryRun next = RunGameScene(dir / "data", BinaryRunOptions().Frames(30));
  EXPECT_EQ(next.trace.Count("ScoreChecker.onScoreReseted"), 1u);
  EXPECT_EQ(next.trace.Count("Stored totals failed their check and were reset"), 1u);

  const json after = DumpPrefs(dir / "data");
  // The keys must be gone from the store, not set to zero.
  EXPECT_FALSE(after.contains("kills")) << after.dump();
  EXPECT_FALSE(after.contains("gems")) << after.dump();
}

}  // namespace
}  // namespace scenario
