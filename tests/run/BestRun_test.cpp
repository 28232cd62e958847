/*
 * Checks when a run's kill count replaces the stored best and when the badge for it shows. Each
 * case fills the preference store, loads a wired component, then raises a run start and a session
 * end carrying the kills. The outcome is read in three places that must agree: the component's
 * best, the store and the badge. A second run start then has to clear the badge.
 */
#include "run/BestRun.h"

#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Text.h"
#include "run/RunFeedbackTestSupport.h"
#include "run/Score.h"
#include "run/UI.h"
#include "support/CaseNames.h"

struct BestRunTestAccess {
  static void Wire(BestRun& b, platform::Text* text, platform::SceneObject* badge) {
    b._prefsKey = "best";
    b._bestText = text;
    b._newBest = badge;
  }
};

namespace {

// Must differ from every stored value in the table, including the negative one, or that case would
// skip its write.
constexpr int NOTHING = -1000;

struct BestCase {
  const char* name;
  int stored;  // what the store holds at the start, or NOTHING
  int kills;   // the run's kills
  int best;    // the best after the run
  bool badge;  // "New best!" shown
};

class BestRunTest : public run_feedback_test::FeedbackTest, public testing::WithParamInterface<BestCase> {};

TEST_P(BestRunTest, ARunBecomesTheBestOnlyWhenItBeatsIt) {
  // Written before the component loads, so the old best is there whenever it first reads the
  // store.
  if (GetParam().stored != NOTHING) platform::PrefsStore::SetInt("best", GetParam().stored);
  world.BeginLoad();
  auto* badge = world.CreateObject("NewBest");
  auto* label = world.CreateObject("Best")->AddComponent<platform::Text>();
  auto* best = world.CreateObject("BestRun")->AddComponent<BestRun>();
  BestRunTestAccess::Wire(*best, label, badge);
  world.EndLoad();
  run_feedback_test::Step(world);
  EXPECT_FALSE(badge->activeSelf());

  UI::onGameStart.Raise();
  Score::onEndSession.Raise(GetParam().kills);
  EXPECT_EQ(best->best(), GetParam().best);
  // Only a new best writes; the score's save at the end of the run flushes it.
  EXPECT_EQ(platform::PrefsStore::GetInt("best"), GetParam().badge ? GetParam().best : GetParam().stored == NOTHING ? 0 : GetParam().stored);
  EXPECT_EQ(badge->activeSelf(), GetParam().badge);

  UI::onGameStart.Raise();
  EXPECT_FALSE(badge->activeSelf()) << "the badge belongs to the results of the run that beat the best";
}

// Beating is strict: 7 kills against a stored 7 change nothing, and 0 kills with nothing stored
// leave the best at 0 with no badge.
INSTANTIATE_TEST_SUITE_P(Table, BestRunTest,
                         testing::Values(BestCase{"FirstRunWithKills", NOTHING, 4, 4, true},
                                         BestCase{"FirstRunWithoutKills", NOTHING, 0, 0, false},
                                         BestCase{"Beaten", 7, 8, 8, true},
                                         BestCase{"OnlyEqualled", 7, 7, 7, false},
                                         BestCase{"Short", 7, 2, 7, false},
                                         BestCase{"NegativeStoredCountsAsNone", -5, 1, 1, true}), test_support::CaseName());

}  // namespace
