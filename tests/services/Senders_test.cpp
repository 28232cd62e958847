/*
 * Raises the game's events and checks what the senders pass on to the game services. Each fixture
 * test starts signed in with the sign-in lines already drained, so a raise followed by Take yields
 * just the calls and log lines it caused. The helpers build the expected lines, and comparing
 * whole vectors checks order and catches extra reports as well as missing ones. Other tests build
 * their own world to cover being signed out, signing in from a button, repeated unlocks and
 * rejected input, and some read the in-memory store directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "run/Score.h"
#include "run/ScoreChecker.h"
#include "services/AchievementsUnlocker.h"
#include "services/ButtonAchievements.h"
#include "services/ButtonLeaderboards.h"
#include "services/EventsSender.h"
#include "services/LeaderboardsSender.h"
#include "services/PlayServices.h"
#include "services/TutorialPassed.h"
#include "services/ServicesTestSupport.h"
#include "shop/ShopElement.h"
#include "shop/ShopPage.h"
#include "shop/ShopPagePack.h"
#include "shop/ShopPageVideos.h"
#include "shop/ShopPurchaseButton.h"
#include "shop/UnlockerKills.h"
#include "support/CaseNames.h"

namespace {

using services_test::ServicesWorld;

// What one report looks like in the trace, and its log line.
std::vector<std::string> Unlocked(const char* name) {
  // A successful call leaves two entries: the services call, whose last argument is true, and then
  // a log line with no arguments. The identifier is looked up by name in the current catalogue, so
  // a runtime must exist first.
  return {"services.unlock [\"" + ServicesWorld::Achievement(name) + "\",true]", "Unlocked achievement []"};
}
// `steps` is the amount the counter grows by, so 250 gems spent is one call with 250, not 250
// calls.
std::vector<std::string> Counted(const char* name, int steps) {
  return {"services.event [\"" + ServicesWorld::Event(name) + "\"," + std::to_string(steps) + ",true]",
          "Increment Event []"};
}
std::vector<std::string> Posted(int score) {
  return {"services.post [\"CgkIzOqv1pQbEAIQEQ\"," + std::to_string(score) + ",true]",
          "Posted new score to leaderboard []"};
}
// Joins the reports in the order given. That order is part of the check, because the result is
// compared as a vector.
std::vector<std::string> Then(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// `expected` is a function rather than a finished vector because the parameter values are made
// when the tests are registered, before the fixture has a runtime whose catalogue can supply the
// identifiers.
struct Mapping {
  const char* what;
  std::function<void()> raise;
  std::function<std::vector<std::string>()> expected;
};

// Signed in, with the three senders of the game scene listening.
class SendersTest : public ::testing::Test {
 protected:
  // The frame starts the four components and signs the player in. Taking the calls here checks the
  // sign-in and also empties the list, so that no test finds these two lines among its own
  // results.
  void SetUp() override {
    platform::SceneObject* services = game.Object("Services");
    services->AddComponent<PlayServices>();
    services->AddComponent<AchievementsUnlocker>();
    services->AddComponent<EventsSender>();
    services->AddComponent<LeaderboardsSender>();
    game.Frame();
    ASSERT_EQ(game.Take(), (std::vector<std::string>{"services.signIn [true]",
                                                      "Logged in to Google Play Games Services []"}));
  }
  ServicesWorld game;
};

// SendersTest already derives from testing::Test, so the parameter is added through
// WithParamInterface; TestWithParam would bring in a second Test base.
class SenderMappings : public SendersTest, public ::testing::WithParamInterface<Mapping> {};

// An expected empty vector is a real check here: the event must pass without a services call or a
// log line.
TEST_P(SenderMappings, EachChannelReportsExactlyItsItems) {
  GetParam().raise();
  EXPECT_EQ(game.Take(), GetParam().expected());
}

using V = std::vector<std::string>;
// A weapon is counted on one channel only. Gems and videos are counted by the purchase, kills by
// the tile unlock, so a purchase in kills expects the achievement alone and a tile unlock in gems
// expects nothing. Score updates carry gems, then kills, then a flag that picks the counters: (4,
// 12, true) adds 4 to the earned gems and 12 to the earned kills, while (8, 24, false) goes to the
// rewarded ones. An amount of zero or less is skipped by itself, so (0, 3, true) still reports the
// 3 kills.
INSTANTIATE_TEST_SUITE_P(
    Channels, SenderMappings,
    ::testing::Values(
        Mapping{"kill_milestone_any_index", [] { UnlockerKills::onUnlock.Raise(3); }, [] { return Unlocked("UNLOCK_KILLS"); }},
        Mapping{"bought_for_gems", [] { ShopPurchaseButton::onPurchase.Raise(Currency::gems); },
                [] { return Then({Unlocked("UNLOCK_GEMS"), Counted("EventWeaponsUnlocked", 1)}); }},
        Mapping{"last_video_watched", [] { ShopPurchaseButton::onPurchase.Raise(Currency::videos); },
                [] { return Then({Unlocked("UNLOCK_VIDEOS"), Counted("EventWeaponsUnlocked", 1)}); }},
        Mapping{"purchase_of_kills_unlocks_only", [] { ShopPurchaseButton::onPurchase.Raise(Currency::kills); },
                [] { return Unlocked("UNLOCK_KILLS"); }},
        Mapping{"free_gems_count_100_whatever_granted", [] { ShopPurchaseButton::onPurchase.Raise(Currency::free); },
                [] { return Counted("EventGemsFreeAd", 100); }},
        Mapping{"purchase_of_a_pack_reports_nothing", [] { ShopPurchaseButton::onPurchase.Raise(Currency::pack_1); },
                [] { return V{}; }},
        Mapping{"all_kills", [] { ShopPage::onUnlockAll.Raise(Currency::kills); }, [] { return Unlocked("UNLOCK_ALL_KILLS"); }},
        Mapping{"all_gems", [] { ShopPage::onUnlockAll.Raise(Currency::gems); }, [] { return Unlocked("UNLOCK_ALL_GEMS"); }},
        Mapping{"all_videos", [] { ShopPageVideos::onUnlockAll.Raise(Currency::videos); },
                [] { return Unlocked("UNLOCK_ALL_VIDEOS"); }},
        Mapping{"all_packs", [] { ShopPagePack::onUnlockAll.Raise(Currency::packs); },
                [] { return Unlocked("UNLOCK_ALL_PACKS"); }},
        Mapping{"all_free_does_nothing", [] { ShopPage::onUnlockAll.Raise(Currency::free); }, [] { return V{}; }},
        Mapping{"tile_unlock_of_kills", [] { ShopElement::onUnlock.Raise(Currency::kills); },
                [] { return Counted("EventWeaponsUnlocked", 1); }},
        Mapping{"tile_unlock_of_gems_is_counted_by_the_purchase", [] { ShopElement::onUnlock.Raise(Currency::gems); },
                [] { return V{}; }},
        Mapping{"gems_spent", [] { ShopPurchaseButton::onUpdateGems.Raise(250, false); },
                [] { return Counted("EventGemsSpended", 250); }},
        Mapping{"gems_added_are_not_spent", [] { ShopPurchaseButton::onUpdateGems.Raise(250, true); }, [] { return V{}; }},
        Mapping{"run_end_gems_then_kills", [] { Score::onScoreUpdate.Raise(4, 12, true); },
                [] { return Then({Counted("EventGemsEarned", 4), Counted("EventKillsEarned", 12)}); }},
        Mapping{"run_end_without_gems", [] { Score::onScoreUpdate.Raise(0, 3, true); },
                [] { return Counted("EventKillsEarned", 3); }},
        Mapping{"reward_multiplier", [] { Score::onScoreUpdate.Raise(8, 24, false); },
                [] { return Then({Counted("EventGemsRewarded", 8), Counted("EventKillsRewarded", 24)}); }},
        Mapping{"zero_and_negative_not_reported", [] { Score::onScoreUpdate.Raise(0, -2, false); }, [] { return V{}; }},
        Mapping{"run_kills_to_the_leaderboard", [] { Score::onEndSession.Raise(3); }, [] { return Posted(3); }},
        Mapping{"tamper_reset", [] { ScoreChecker::onScoreReseted.Raise(); },
                [] { return Counted("EventScoreReseted", 1); }}), test_support::CaseName());

TEST_F(SendersTest, ASecondSenderStaysSilentWhileTheFirstLivesAndTakesOverAfterIt) {
  platform::SceneObject* second = game.Object("SecondServices");
  second->AddComponent<EventsSender>();
  game.Frame();
  // Drops whatever starting the second sender produced, so the next Take holds only the result of
  // the raise.
  game.Take();
  ScoreChecker::onScoreReseted.Raise();
  EXPECT_EQ(game.Take(), Counted("EventScoreReseted", 1));  // once, not twice

  // The frame after Destroy comes before the third sender is added, giving the first one time to
  // go. The second object is not destroyed, so a single count here also shows that two remaining
  // objects do not both report.
  game.world.Destroy(game.world.Find("Services"));
  game.Frame();
  game.world.CreateObject("ThirdServices")->AddComponent<EventsSender>();
  game.Frame();
  ScoreChecker::onScoreReseted.Raise();
  EXPECT_EQ(game.Take(), Counted("EventScoreReseted", 1));
}

// Raises both events for each run, as the counters are fed by the score update and the leaderboard
// by the end of the session. The kills add up to 3 + 0 + 17 = 20 and the gems to 1 + 1 + 1 = 3. A
// run without kills adds nothing to its counter but still gets a leaderboard entry, hence three
// scores in posting order.
TEST_F(SendersTest, TheStoreHoldsEveryPostedRunAndTheCounters) {
  for (int kills : {3, 0, 17}) {
    Score::onScoreUpdate.Raise(1, kills, true);
    Score::onEndSession.Raise(kills);
  }
  const auto scores = game.store->Scores("CgkIzOqv1pQbEAIQEQ");
  ASSERT_EQ(scores.size(), 3u);
  EXPECT_EQ(scores[0].score, 3);
  EXPECT_EQ(scores[1].score, 0);
  EXPECT_EQ(scores[2].score, 17);
  EXPECT_EQ(game.store->EventCount(ServicesWorld::Event("EventKillsEarned")), 20);
  EXPECT_EQ(game.store->EventCount(ServicesWorld::Event("EventGemsEarned")), 3);
}

// The offline flag makes sign-in fail. The start-up attempt logs its failure, while the two
// attempts made by the buttons leave only the call. The raised events and the started tutorial
// component add no lines at all.
TEST(SignedOut, NoReportGoesOutAndTheButtonsOpenNothingButTheGameGoesOn) {
  ServicesWorld game(/*offline=*/true);
  platform::SceneObject* services = game.Object("Services");
  services->AddComponent<PlayServices>();
  services->AddComponent<EventsSender>();
  services->AddComponent<LeaderboardsSender>();
  services->AddComponent<TutorialPassed>();
  game.Frame();
  Score::onScoreUpdate.Raise(2, 5, true);
  Score::onEndSession.Raise(5);
  PlayServices::ShowAchievementsUI();
  PlayServices::ShowLeaderboardsUI();
  EXPECT_EQ(game.Take(), (std::vector<std::string>{"services.signIn [false]",
                                                    "Unable to sign in to Google Play Games Services []",
                                                    // each screen button tries a sign-in of its own
                                                    "services.signIn [false]", "services.signIn [false]"}));
  EXPECT_TRUE(game.screens.empty());
  EXPECT_TRUE(game.store->Scores("CgkIzOqv1pQbEAIQEQ").empty());
  game.Frame();  // and the frame loop runs on
}

// Compares the screens handed to the presenter rather than the trace, so it shows that they were
// opened and in which order.
TEST(SignedOut, AScreenButtonSignsInFirstAndOpensItsScreenWhenThatWorks) {
  ServicesWorld game;
  // No PlayServices has started: the player is not signed in yet.
  PlayServices::ShowLeaderboardsUI();
  EXPECT_TRUE(game.screens.empty());  // the client was never activated: the sign-in fails
  game.Object("Services")->AddComponent<PlayServices>();
  game.Frame();
  PlayServices::ShowAchievementsUI();
  PlayServices::ShowLeaderboardsUI();
  EXPECT_EQ(game.screens, (std::vector{platform::GameServicesClient::Screen::Achievements,
                                       platform::GameServicesClient::Screen::Leaderboard}));
}

TEST(TutorialPassed, BothComponentsUnlockTheTutorialAchievementWhenStartedAndARepeatKeepsTheFirstDate) {
  ServicesWorld game;
  int64_t now = 1000;
  // The clock captures `now` by reference, so assigning 2000 later moves the time the client sees
  // without setting a new clock.
  game.client.SetClock([&] { return now; });
  game.Object("Services")->AddComponent<PlayServices>();
  game.Frame();
  game.Take();
  game.Object("Tutorial")->AddComponent<TutorialPassed>();
  game.Frame();
  now = 2000;
  game.Object("Again")->AddComponent<TutorialPassedUnlocker>();
  game.Frame();
  // The second unlock is still sent and reported as a success; only the stored date shows that it
  // was a repeat.
  EXPECT_EQ(game.Take(), Then({Unlocked("UNLOCK_TUTORIAL_PASSED"), Unlocked("UNLOCK_TUTORIAL_PASSED")}));
  EXPECT_EQ(game.store->Achievements().at(ServicesWorld::Achievement("UNLOCK_TUTORIAL_PASSED")).unlockedAt, 1000);
}

// Converted to an unsigned 32-bit number, -5 would be 4294967291. The empty result shows that the
// event is stopped before a services call or a log line is made.
TEST(PlayServices, AnEventOfNegativeStepsIsDroppedRatherThanWrappedToBillions) {
  ServicesWorld game;
  game.Object("Services")->AddComponent<PlayServices>();
  game.Frame();
  game.Take();
  PlayServices::IncrementEvent(ServicesWorld::Event("EventGemsSpended"), -5);
  EXPECT_TRUE(game.Take().empty());
  // An unknown identifier is treated differently from a negative step count: the call does go out,
  // comes back false and is logged as a failure.
  PlayServices::UnlockAchievement("not-an-achievement");
  EXPECT_EQ(game.Take(), (std::vector<std::string>{"services.unlock [\"not-an-achievement\",false]",
                                                    "Unable to unlocked achievement []"}));
}

}  // namespace
