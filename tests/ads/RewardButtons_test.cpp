// The Over screen's video button end to end in code: the rewarded-ad button, its visibility and
// the end-of-run reward, against the scripted SDK.
#include <gtest/gtest.h>

#include <string>

#include "ads/AdLoadingCanvas.h"
#include "ads/AdsInitialize.h"
#include "ads/AdsRewarded.h"
#include "ads/RewardedAdButton.h"
#include "ads/RewardedAdButtonVisibility.h"
#include "ads/ScriptedAds.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"
#include "run/Emoji.h"
#include "run/Score.h"
#include "run/UI.h"
#include "shop/RewardOver.h"
#include "ui/UiKitTestSupport.h"

using platform::ads::AdReward;
using namespace uikit_test;

// Feeds RewardOver a chosen draw and reads back the multiplier it picked, so a test can probe both
// sides of a threshold.
struct RewardOverTestAccess {
  static void Draw(RewardOver& r, float draw) { r.ApplyDraw(draw); }
  static int Multiplier(const RewardOver& r) { return r._multiplier; }
};

namespace {

// A slot with the visibility, holding a button whose reward switches the slot off: so
// "the reward ran" reads as `visibility->isActive == false`.
class RewardButtonsTest : public UiKitTest {
 protected:
  // The scripted provider must be in the runtime's options from the start: the base is constructed
  // before the members, and `sdk` below casts that provider to ScriptedAds.
  RewardButtonsTest() : UiKitTest(ads_test::WithScriptedAds()) {}
  void SetUp() override {
    UiKitTest::SetUp();
    AdsInitialize::REWARDED_ID = "unit";
    failed = AdsRewarded::onRewardedShowFailed.Connect(this, this, [this] { ++showFailed; });
    // Starts the first load, so every test begins with one request that has not been answered.
    service.Start();
    {
      SceneLoad load(world);
      slot = world.CreateObject("Slot");
      buttonObject = world.CreateObject("Button", slot);
      visibility = slot->AddComponent<RewardedAdButtonVisibility>();
      button = buttonObject->AddComponent<RewardedAdButton>();
    }
    SetFields(*visibility, {{"_button", "Button"}});
    SetFields(*button, nlohmann::json::parse(
                           R"({"_onReward": [{"target": "Slot", "component": "RewardedAdButtonVisibility",
                                              "method": "SetVisibility", "argument": false}]})"));
    // One frame with nothing loaded hides the button, which is the state the tests start from.
    RunFrame(world);
  }
  void TearDown() override {
    // The scene goes first, while the service and the ads its components may still be attached to
    // exist.
    world.UnloadScene();
    service.OnDestroy();
    AdsInitialize::REWARDED_ID.clear();
    UiKitTest::TearDown();
  }
  // A video loads and the button shows in the next frame.
  void Load() {
    sdk.Last().ReportLoaded();
    RunFrame(world);
  }
  // Reaches the method by its component and method names rather than by a C++ call, so the
  // registered binding is tested too.
  void Click() { InvokeBound(*buttonObject, "RewardedAdButton", "ShowRewarded"); }
  // The video takes the screen, as the host's video screen does.
  void Watch(bool toTheEnd) {
    Click();
    world.BroadcastApplicationFocus(false);
    // The reports come while the application is out of focus, the reward before the dismissal;
    // focus returns last.
    auto shown = sdk.shows.back();
    if (toTheEnd) shown->ReportRewarded(AdReward{});
    shown->ReportDismissed();
    world.BroadcastApplicationFocus(true);
  }
  bool Rewarded() const { return !visibility->isActive; }

  ads_test::ScriptedAds& sdk = ads_test::ScriptedAdsOf(runtime());
  AdsRewarded service;
  World world;
  SceneObject* slot = nullptr;
  SceneObject* buttonObject = nullptr;
  RewardedAdButtonVisibility* visibility = nullptr;
  RewardedAdButton* button = nullptr;
  int showFailed = 0;
  platform::ScopedConnection failed;
};

// Asking the service directly for a show without a loaded ad raises showFailed and starts a
// reload. The button has to stop before that, so the failure count stays at 0 and the load count
// at the one made by Start().
TEST_F(RewardButtonsTest, AClickWithNoVideoLoadedDoesNothingAtAll) {
  auto current = AdsRewarded::REWARDED();
  Click();
  EXPECT_EQ(current->onUserEarnedReward.HandlerCount(), 1u);  // the service's own only
  EXPECT_TRUE(sdk.shows.empty());
  EXPECT_EQ(showFailed, 0);
  EXPECT_EQ(sdk.loads.size(), 1u);
}

TEST_F(RewardButtonsTest, AWatchedVideoRewardsOnceWhenFocusComesBack) {
  Load();
  Click();
  world.BroadcastApplicationFocus(false);
  sdk.shows.back()->ReportRewarded(AdReward{});
  EXPECT_FALSE(Rewarded());  // due, not applied: the player is still watching
  sdk.shows.back()->ReportDismissed();
  world.BroadcastApplicationFocus(true);
  EXPECT_TRUE(Rewarded());
  // Switches the slot back on, so that a reward applied a second time would show as another
  // switch-off during the next focus round.
  visibility->SetVisibility(true);
  world.BroadcastApplicationFocus(false);
  world.BroadcastApplicationFocus(true);
  RunFrame(world);
  EXPECT_FALSE(Rewarded());  // once only
}

TEST_F(RewardButtonsTest, AVideoClosedEarlyGrantsNothing) {
  Load();
  Watch(/*toTheEnd=*/false);
  // Extra frames, since a reward can also be applied on a frame and not just on a focus change.
  test_support::RunFrames(world, 3);
  EXPECT_FALSE(Rewarded());
}

// Covers the late reward in two cases: first the reload hides the button before it can apply the
// reward, then the next ad is loaded in time and the button never goes away.
TEST_F(RewardButtonsTest, ARewardReportedAfterFocusCameBackIsAppliedWithoutAnotherFocusChange) {
  Load();
  Click();
  world.BroadcastApplicationFocus(false);
  world.BroadcastApplicationFocus(true);
  sdk.shows.back()->ReportRewarded(AdReward{});
  RunFrame(world);  // the reload hides the button first
  EXPECT_FALSE(buttonObject->activeSelf());
  Load();  // and it shows again with the next video
  EXPECT_TRUE(Rewarded());

  // A button still showing applies it on its next frame.
  visibility->SetVisibility(true);
  RunFrame(world);
  Click();
  world.BroadcastApplicationFocus(false);
  world.BroadcastApplicationFocus(true);
  sdk.Last().ReportLoaded();  // the next video is ready before the late report comes
  // This reward starts another load, and the next line fills it before any frame runs. The
  // visibility therefore finds an ad loaded on the coming frame and leaves the button showing.
  sdk.shows.back()->ReportRewarded(AdReward{});
  sdk.Last().ReportLoaded();
  RunFrame(world);
  EXPECT_TRUE(Rewarded());
}

TEST_F(RewardButtonsTest, NoHandlerRunsOnADestroyedButton) {
  Load();
  Click();
  // The test's own pointer keeps the ad and its handler lists alive after the button is gone, so
  // the reports below really go through those lists.
  auto shown = sdk.shows.back();
  world.Destroy(buttonObject);
  RunFrame(world);
  shown->ReportRewarded(AdReward{});  // the sanitizers see any use of the freed button
  shown->ReportDismissed();
  world.BroadcastApplicationFocus(true);
  EXPECT_FALSE(Rewarded());
}

// Two conditions must hold together, a loaded ad and a slot that is switched on. Each is taken
// away in turn while the other still holds.
TEST_F(RewardButtonsTest, TheButtonShowsOnlyWhileAVideoIsLoadedAndItIsOnForTheRun) {
  EXPECT_FALSE(buttonObject->activeSelf());
  sdk.Last().ReportLoaded();
  RunFrame(world);
  EXPECT_TRUE(buttonObject->activeSelf());
  // The ad is still loaded here, so only the switch can be what hides the button.
  visibility->SetVisibility(false);
  RunFrame(world);
  EXPECT_FALSE(buttonObject->activeSelf());
  Emoji::onMiss.Raise();  // the next run end switches it on again
  RunFrame(world);
  EXPECT_TRUE(buttonObject->activeSelf());
  // Shown through the service, not the button: the slot stays on, and the button hides only
  // because the reload leaves nothing loaded.
  AdsRewarded::ShowRewarded();
  sdk.shows.back()->ReportDismissed();  // reloading: nothing to offer
  RunFrame(world);
  EXPECT_FALSE(buttonObject->activeSelf());
}

TEST_F(RewardButtonsTest, TheLoadingOverlayStartsHiddenAndGoesWithTheVideoEvenWhenItFailsToShow) {
  Quorvel::Ads::AdLoadingCanvas* canvas = nullptr;
  SceneObject* overlay = nullptr;
  {
    SceneLoad load(world);
    SceneObject* holder = world.CreateObject("AdLoading");
    overlay = world.CreateObject("Root", holder);
    canvas = holder->AddComponent<Quorvel::Ads::AdLoadingCanvas>();
    // Filled in while the load is still open: the root is active up to the end of this scope and
    // hidden once the load has finished.
    SetFields(*canvas, {{"_root", "Root"}});
    EXPECT_TRUE(overlay->activeSelf());  // as content left it
  }
  EXPECT_FALSE(overlay->activeSelf());
  EXPECT_TRUE(world.IsKeptAcrossLoads(&canvas->gameObject()));

  Load();
  AdsRewarded::ShowRewarded();
  EXPECT_TRUE(overlay->activeSelf());
  // The reward is enough to take the overlay down, because the service raises hidden then and not
  // at the dismissal.
  sdk.shows.back()->ReportRewarded(AdReward{});
  EXPECT_FALSE(overlay->activeSelf());

  Load();
  AdsRewarded::ShowRewarded();
  // A failed show raises showFailed and no hidden, so an overlay that listened for hidden alone
  // would stay up.
  sdk.shows.back()->ReportFailedToShow(platform::ads::AdError{"broken"});
  EXPECT_FALSE(overlay->activeSelf()) << "left up after a video that never showed";
}

// A RewardOver with a Score and a child label, with no fields set and no ad service: the tests set
// the draw and give the reward directly.
class RewardOverTest : public UiKitTest {
 protected:
  void SetUp() override {
    UiKitTest::SetUp();
    {
      SceneLoad load(world);
      score = world.CreateObject("Score")->AddComponent<Score>();
      SceneObject* over = world.CreateObject("Over");
      reward = over->AddComponent<RewardOver>();
      label = world.CreateObject("Label", over)->AddComponent<platform::Text>();
    }
    RunFrame(world);
  }
  void TearDown() override {
    world.UnloadScene();
    UiKitTest::TearDown();
  }
  World world;
  Score* score = nullptr;
  RewardOver* reward = nullptr;
  platform::Text* label = nullptr;
};

TEST_F(RewardOverTest, TheDrawPicksTheMultiplierAndTheLabelIsWrittenOnlyWhenItChanges) {
  EXPECT_EQ(label->text, "<sprite=2> x2");  // the label and the score were found by themselves
  // A marker text makes a needless write visible. Draws 0 and 0.79 keep the multiplier at 2, so
  // the marker survives; 0.8 changes it to 4 and replaces it.
  label->SetText("as content wrote it");
  struct Step {
    float draw;
    int multiplier;
    std::string label;
  };
  // The steps share one object, so their order matters: 0.99 after 0.8 repeats a 4, and 0.5 brings
  // back 2. The threshold belongs to the upper side, as 0.8 already gives 4.
  for (const Step& s : {Step{0.0f, 2, "as content wrote it"}, Step{0.79f, 2, "as content wrote it"},
                        Step{0.8f, 4, "<sprite=2> x4"}, Step{0.99f, 4, "<sprite=2> x4"}, Step{0.5f, 2, "<sprite=2> x2"}}) {
    RewardOverTestAccess::Draw(*reward, s.draw);
    EXPECT_EQ(RewardOverTestAccess::Multiplier(*reward), s.multiplier) << s.draw;
    EXPECT_EQ(label->text, s.label) << s.draw;
  }
}

// The run's haul is in the totals before the reward, which adds the rest. With a multiplier of 4
// that is three more times the haul: 12 gems gain 36 and make 48, 30 kills gain 90 and make 120.
TEST_F(RewardOverTest, GiveRewardMultipliesTheRunsHaulIntoTheTotals) {
  UI::onGameStart.Raise();
  for (int i = 0; i < 12; ++i) Emoji::onKill.Raise(Emotion::Gem);
  for (int i = 0; i < 30; ++i) Emoji::onKill.Raise(Emotion::Enemy);
  Emoji::onMiss.Raise();
  // 0.9 is above the 0.8 threshold, so the multiplier is 4 whatever it was before.
  RewardOverTestAccess::Draw(*reward, 0.9f);
  int given = 0;
  platform::ScopedConnection heard = RewardOver::onRewardOver.Connect(this, this, [&] { ++given; });
  InvokeBound(reward->gameObject(), "RewardOver", "GiveReward");
  EXPECT_EQ(given, 1);
  EXPECT_EQ(score->gems, 12 + 36);
  EXPECT_EQ(score->kills, 30 + 90);
}

}  // namespace
