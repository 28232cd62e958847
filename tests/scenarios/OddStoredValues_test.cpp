// Stored values the game cannot use (a weapon name too long for any file, a 10 MB text, a
// check key that is not one, text where a total belongs): the game starts normally, says so in
// one log line each, mends the value when it next stores that key, and keeps everything else.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <sstream>

#include "platform/prefs/PrefsTestSupport.h"
#include "scenarios/GameBinaryRun.h"
#include "support/CaseNames.h"

namespace scenario {
namespace {


std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

struct OddValue {
  const char* label;
  std::string key;
  std::string sql;          // the row's new type and value: "2, 'text'"
  std::string logged;       // part of the one log line it gets
  bool keyMendedAtStart;    // the game stores this key at every start
};

const OddValue kOddValues[] = {
    {"weapon name of 10000 characters", "current_weapon", "2, '" + std::string(10000, 'w') + "'",
     "No weapon named \"www", true},
    {"weapon name of 10 MB", "current_weapon", "2, '" + std::string(10 << 20, 'm') + "'",
     "prefs: \"current_weapon\" cannot be used", true},
    {"10 MB text under a key of its own", "notes", "2, '" + std::string(10 << 20, 'n') + "'",
     "prefs: \"notes\" cannot be used", false},
    {"text in the place of an integer", "soundOff", "2, 'off'",
     "prefs: \"soundOff\" holds a text where an integer is read", false},
    {"text typed as an integer", "tutorial_passed", "0, 'yes'", "prefs: \"tutorial_passed\" cannot be used", false},
    {"check key that is not 64 hex digits", "_checkKey", "2, 'not a key'",
     "The check key of the stored totals was unreadable; it was replaced and the totals kept", true},
};

class OddStoredValues : public testing::TestWithParam<OddValue> {
 protected:
  // A store as a few runs of autoplay leave it, made once for the whole table.
  static void SetUpTestSuite() {
    played = new test_support::TempDir;
    RunGameScene(*played / "data", BinaryRunOptions().Frames(3 * 3600).Seed(31).Autoplay());
  }
  static void TearDownTestSuite() { delete played; }
  static test_support::TempDir* played;
};
test_support::TempDir* OddStoredValues::played = nullptr;

TEST_P(OddStoredValues, StartNormallyWithOneLogLineAndKeepEverythingElse) {
  const OddValue& odd = GetParam();
  test_support::TempDir dir;
  std::filesystem::create_directories(dir / "data");
  std::filesystem::copy_file(*played / "data/prefs.sqlite", dir / "data/prefs.sqlite");
  const json before = DumpPrefs(dir / "data");
  ASSERT_GT(before.value("kills", 0), 0) << before.dump();
  prefs_test::RunSql(dir / "data/prefs.sqlite",
          "INSERT OR REPLACE INTO prefs(key, type, value) VALUES('" + odd.key + "', " + odd.sql + ")");

  const BinaryRun run = RunGameScene(dir / "data", BinaryRunOptions().Frames(30));
  const std::vector<std::string> lines = Lines(run.process.err);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [&](const std::string& l) { return l.find(odd.logged) != std::string::npos; }),
            1)
      << run.process.err.substr(0, 2000);
  for (const std::string& line : lines) EXPECT_LE(line.size(), 1000u);
  EXPECT_EQ(run.trace.Count("ScoreChecker.onScoreReseted"), 0u);

  json after = DumpPrefs(dir / "data");
  json expected = before;
  after.erase("_launchCount"), expected.erase("_launchCount");  // every start counts itself
  if (odd.key == "_checkKey") {
    // A new key, and the totals' checks made again under it.
    ASSERT_TRUE(after["_checkKey"].is_string());
    EXPECT_EQ(after["_checkKey"].get<std::string>().size(), 64u);
    EXPECT_NE(after["_checkKey"], before["_checkKey"]);
    for (const char* entry : {"_checkKey", "kills_check", "gems_check"}) expected.erase(entry), after.erase(entry);
  } else if (odd.keyMendedAtStart) {
    // Which weapon was equipped is lost with the name: the first-start weapon is, and is stored.
    EXPECT_EQ(after[odd.key], "sword");
    expected[odd.key] = "sword";
  } else {
    after.erase(odd.key);  // left as it was, read as missing
  }
  EXPECT_EQ(after, expected);

  // Mended: the next start has nothing more to say about it.
  if (odd.keyMendedAtStart) {
    const BinaryRun next = RunGameScene(dir / "data", BinaryRunOptions().Frames(30));
    EXPECT_EQ(next.process.err, "");
    EXPECT_EQ(next.trace.Count("ScoreChecker.onScoreReseted"), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, OddStoredValues, testing::ValuesIn(kOddValues), test_support::CaseName());

}  // namespace
}  // namespace scenario
