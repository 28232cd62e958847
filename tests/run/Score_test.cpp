/*
 * Drives a Score through whole runs by raising the static start, kill and miss channels, then
 * compares its public totals, its texts, the preference store and the recorded trace. A run begins
 * with onGameStart, and onMiss ends it and brings the reports; MultiplyPoints is applied after
 * that. The store belongs to the test's runtime, so building a second Score in the same test
 * stands for the next start of the game. Edits made between the two show how stored totals are
 * checked on loading.
 */
#include "run/Score.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/SceneObject.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Text.h"
#include "run/Emoji.h"
#include "run/ScoreChecker.h"
#include "run/UI.h"
#include "run/RunFeedbackTestSupport.h"
#include "support/CaseNames.h"

using platform::PrefsStore;
using platform::Text;
using platform::Vec3;

// Fills the private references and the cap of a Score built in code. Wire has to run before the
// first frame, on which the score starts and writes its texts.
struct ScoreTestAccess {
  static void Wire(Score& s, platform::SceneObject* gemsDisplay, Text* gems, platform::SceneObject* killsDisplay,
                   Text* kills, Text* sessionGems, Text* sessionKills) {
    s._gemsTransform = gemsDisplay;
    s._gemsText = gems;
    s._killsTransform = killsDisplay;
    s._killsText = kills;
    s._sessionGemsText = sessionGems;
    s._sessionKillsText = sessionKills;
  }
  static void SetCap(Score& s, int cap) { s._scoreCap = cap; }
};

namespace {

// The argument lists of a channel's raises, in order.
using Calls = std::vector<nlohmann::json>;

class ScoreTest : public run_feedback_test::FeedbackTest {
 protected:
  // A score with its displays; started by the first frame, so the stored totals load then.
  Score* MakeScore() {
    // A second call in one test removes the earlier score first. The displays are its children and
    // go with it, and the extra frame lets the destruction finish before the next score is built.
    // The stored totals remain.
    if (root) {
      world.Destroy(root);
      run_feedback_test::Step(world);
    }
    root = world.CreateObject("Score");
    auto* score = root->AddComponent<Score>();
    gemsDisplay = world.CreateObject("Gems", root);
    killsDisplay = world.CreateObject("Kills", root);
    gemsText = gemsDisplay->AddComponent<Text>();
    killsText = killsDisplay->AddComponent<Text>();
    sessionGemsText = world.CreateObject("RunGems", root)->AddComponent<Text>();
    sessionKillsText = world.CreateObject("RunKills", root)->AddComponent<Text>();
    ScoreTestAccess::Wire(*score, gemsDisplay, gemsText, killsDisplay, killsText, sessionGemsText, sessionKillsText);
    run_feedback_test::Step(world);
    return score;
  }

  // A run of that many kills and gems, then its loss.
  void PlayRun(int kills, int gems) {
    UI::onGameStart.Raise();
    for (int i = 0; i < kills; ++i) Emoji::onKill.Raise(Emotion::Enemy);
    for (int i = 0; i < gems; ++i) Emoji::onKill.Raise(Emotion::Gem);
    Emoji::onKill.Raise(Emotion::Friend);  // counts for nothing
    Emoji::onMiss.Raise();
  }

  // Each save of the preferences leaves one trace entry, so the count tells how often that has
  // happened so far in the test.
  size_t Flushes() const { return trace.Args("platform", "prefs save").size(); }

  platform::SceneObject* root = nullptr;
  platform::SceneObject* gemsDisplay = nullptr;
  platform::SceneObject* killsDisplay = nullptr;
  Text* gemsText = nullptr;
  Text* killsText = nullptr;
  Text* sessionGemsText = nullptr;
  Text* sessionKillsText = nullptr;
};

TEST_F(ScoreTest, ARunThatCollectedNothingReportsZerosAndStoresNothing) {
  MakeScore();
  PlayRun(0, 0);

  EXPECT_EQ(trace.Args("channel", "Score.onEndSession"), Calls{nlohmann::json::array({0})});
  EXPECT_EQ(trace.Args("channel", "Score.onScoreUpdate"), Calls{nlohmann::json::array({0, 0, true})});
  EXPECT_EQ(sessionKillsText->text, "0 <sprite=0>");
  // Totals of zero are not written: no save happens and neither key comes into being.
  EXPECT_EQ(Flushes(), 0u);
  EXPECT_FALSE(PrefsStore::HasKey("kills"));
  EXPECT_FALSE(PrefsStore::HasKey("gems"));
}

// Score never leaves its channels, but an object switched off and on again must not count
// every kill twice.
TEST_F(ScoreTest, AReactivatedScoreCountsEachKillOnce) {
  MakeScore();
  root->SetActive(false);
  root->SetActive(true);
  PlayRun(3, 0);

  // A second join to the kill channel would give 6 here.
  EXPECT_EQ(trace.Args("channel", "Score.onEndSession"), Calls{nlohmann::json::array({3})});
  EXPECT_EQ(PrefsStore::GetInt("kills"), 3);
}

TEST_F(ScoreTest, GemsWithoutKillsAreStoredAndFlushedWithoutOnSave) {
  MakeScore();
  PlayRun(0, 12);

  EXPECT_EQ(sessionGemsText->text, "12 <sprite=1>");
  EXPECT_EQ(gemsText->text, "12");
  EXPECT_EQ(PrefsStore::GetInt("gems"), 12);
  // onSave goes with kills. The twelve gems are stored and flushed once, yet the channel stays
  // silent.
  EXPECT_FALSE(PrefsStore::HasKey("kills"));
  EXPECT_EQ(Flushes(), 1u);
  EXPECT_TRUE(trace.Args("channel", "Score.onSave").empty());
}

TEST_F(ScoreTest, MultiplyPointsAddsTheRunsHaulAgainEachTime) {
  Score* score = MakeScore();
  PlayRun(3, 2);
  // Three kills and two gems give {2, 3, true}: gems come first, and the flag is true for the
  // report at the end of a run.
  ASSERT_EQ(trace.Args("channel", "Score.onScoreUpdate").back(), nlohmann::json::array({2, 3, true}));

  // A factor of 2 adds the haul once more: 3 + 3 kills and 2 + 2 gems.
  score->MultiplyPoints(2);
  EXPECT_EQ(sessionKillsText->text, "6 <sprite=0>");
  EXPECT_EQ(sessionGemsText->text, "4 <sprite=1>");
  EXPECT_EQ(score->kills, 6);
  EXPECT_EQ(score->gems, 4);
  EXPECT_EQ(killsText->text, "6");
  EXPECT_EQ(PrefsStore::GetInt("kills"), 6);
  EXPECT_EQ(PrefsStore::GetInt("gems"), 4);
  // The report repeats the run's own haul, not the doubled amounts, and its flag is now false.
  EXPECT_EQ(trace.Args("channel", "Score.onScoreUpdate").back(), nlohmann::json::array({2, 3, false}));
  // onSave carries the stored kill total, 3 after the run and 6 after the multiplication.
  EXPECT_EQ(trace.Args("channel", "Score.onSave"), (Calls{nlohmann::json::array({3}), nlohmann::json::array({6})}));

  // The haul is still 3 and 2 after the first call, so the same factor gives 6 + 3 = 9 and 4 + 2 =
  // 6, not 12 and 8.
  score->MultiplyPoints(2);
  EXPECT_EQ(score->kills, 9);
  EXPECT_EQ(score->gems, 6);
}

TEST_F(ScoreTest, GemsWithoutKillsReportNoReward) {
  Score* score = MakeScore();
  PlayRun(0, 2);
  score->MultiplyPoints(4);

  // The 2 gems and three more hauls of 2 make 8. The single report dates from the end of the run.
  EXPECT_EQ(score->gems, 8);
  EXPECT_EQ(trace.Args("channel", "Score.onScoreUpdate").size(), 1u);
}

TEST_F(ScoreTest, TotalsStopAtTheCapButTheDisplayStillUpdatesAndPops) {
  Score* score = MakeScore();
  ScoreTestAccess::SetCap(*score, 2);
  PlayRun(3, 0);
  EXPECT_EQ(score->kills, 2);
  EXPECT_EQ(sessionKillsText->text, "2 <sprite=0>");

  // At the cap the total stays 2, so an untouched text would look right too. Clearing it first
  // proves that the kill writes it again.
  killsText->text.clear();
  UI::onGameStart.Raise();
  Emoji::onKill.Raise(Emotion::Enemy);
  EXPECT_EQ(killsText->text, "2");
  run_feedback_test::Step(world);
  EXPECT_GT(killsDisplay->transform().localScale.x, 1.0f);

  score->MultiplyPoints(4);
  EXPECT_EQ(score->kills, 2);

  // The field is public and can be set above the cap; UpdateGems brings 50 down to 2 before
  // storing it.
  score->gems = 50;
  score->UpdateGems();
  EXPECT_EQ(score->gems, 2);
  EXPECT_EQ(PrefsStore::GetInt("gems"), 2);
}

TEST_F(ScoreTest, TwoQuickKillsPopTheDisplayAndEndAtRestScale) {
  MakeScore();
  UI::onGameStart.Raise();
  Emoji::onKill.Raise(Emotion::Enemy);
  run_feedback_test::Step(world);
  run_feedback_test::Step(world);
  ASSERT_GT(killsDisplay->transform().localScale.x, 1.0f);
  Emoji::onKill.Raise(Emotion::Enemy);
  EXPECT_EQ(killsDisplay->transform().localScale.x, 1.0f);  // the shared growth starts over

  // Runs the growth to its end. The peak must be 1.25 and not build on what the first kill had
  // already added.
  float largest = 0.0f;
  for (int frame = 0; frame < 60; ++frame) {
    run_feedback_test::Step(world);
    largest = std::max(largest, killsDisplay->transform().localScale.x);
  }
  EXPECT_FLOAT_EQ(largest, 1.25f);
  EXPECT_EQ(killsDisplay->transform().localScale, (Vec3{1, 1, 1}));
  EXPECT_EQ(gemsDisplay->transform().localScale, (Vec3{1, 1, 1}));
}

// ---- Loading the stored totals ----

TEST_F(ScoreTest, AFirstStartLoadsZeroWithoutAReset) {
  Score* score = MakeScore();
  EXPECT_EQ(score->kills, 0);
  EXPECT_EQ(killsText->text, "0");
  EXPECT_TRUE(trace.Logs().empty());
  EXPECT_TRUE(trace.Args("channel", "ScoreChecker.onScoreReseted").empty());
}

TEST_F(ScoreTest, TotalsTheGameStoredLoadAtTheNextStart) {
  Score* first = MakeScore();
  PlayRun(3, 2);
  // Sets the total by hand and stores it through UpdateGems, which must renew the check as well,
  // or the next start would reset both totals.
  first->gems = 7;
  first->UpdateGems();

  Score* next = MakeScore();
  EXPECT_EQ(next->kills, 3);
  EXPECT_EQ(next->gems, 7);
  EXPECT_EQ(gemsText->text, "7");
  EXPECT_TRUE(trace.Args("channel", "ScoreChecker.onScoreReseted").empty());
}

// One change made to the store without the score. The pointer is a plain function pointer, so the
// lambdas below can capture nothing.
struct Edit {
  const char* name;
  void (*apply)();
};

class ScoreTamperTest : public ScoreTest, public ::testing::WithParamInterface<Edit> {};

// The first score stores 3 kills and 2 gems with their checks, then one edit is applied. The next
// start must clear both totals, whichever was touched. The keys are removed rather than set to
// zero, and the reset is announced once and logged once.
TEST_P(ScoreTamperTest, AnEditedTotalResetsBothTotals) {
  MakeScore();
  PlayRun(3, 2);
  GetParam().apply();

  Score* next = MakeScore();
  EXPECT_EQ(next->kills, 0);
  EXPECT_EQ(next->gems, 0);
  EXPECT_EQ(killsText->text, "0");
  for (const char* key : {"kills", "gems", "kills_check", "gems_check"}) EXPECT_FALSE(PrefsStore::HasKey(key)) << key;
  EXPECT_EQ(trace.Args("channel", "ScoreChecker.onScoreReseted").size(), 1u);
  EXPECT_EQ(trace.Logs().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    StoreEdits, ScoreTamperTest,
    ::testing::Values(Edit{"KillsRaised", [] { PrefsStore::SetInt("kills", 5000); }},
                      Edit{"GemsRaised", [] { PrefsStore::SetInt("gems", 5000); }},
                      Edit{"CheckReplaced", [] { PrefsStore::SetString("kills_check", std::string(64, 'a')); }},
                      Edit{"CheckDeleted", [] { PrefsStore::DeleteKey("gems_check"); }},
                      Edit{"HashKeyReplaced", [] { PrefsStore::SetString("_checkKey", std::string(64, '0')); }},
                      Edit{"HashKeyDeleted", [] { PrefsStore::DeleteKey("_checkKey"); }},
                      Edit{"CheckCopiedFromTheOtherTotal",
                           [] {
                             // The gem total is 2, so kills becomes 2 as well and the copied check
                             // comes from an equal number. The reset happens only if a check also
                             // depends on which total it belongs to.
                             PrefsStore::SetInt("kills", 2);
                             PrefsStore::SetString("kills_check", PrefsStore::GetString("gems_check"));
                           }}), test_support::CaseName());

TEST_F(ScoreTest, TheHashKeyNeverReachesTheTrace) {
  MakeScore();
  PlayRun(3, 0);
  const std::string secret = PrefsStore::GetString(ScoreChecker::SECRET_KEY);
  ASSERT_EQ(secret.size(), 64u);
  // The edit forces a reset at the next start, which writes a log line. Without it the loop below
  // would have nothing to search.
  PrefsStore::SetInt("kills", 4);
  MakeScore();
  for (const auto& log : trace.Logs()) EXPECT_EQ(log.dump().find(secret), std::string::npos);
}

}  // namespace
