// Offers paid with rewarded videos, against the scripted ad SDK: video weapons counting down one
// rewarded video at a time (the count kept in the store), and free gems.
#include <gtest/gtest.h>

#include "ShopTestSupport.h"
#include "ads/AdsInitialize.h"
#include "ads/AdsRewarded.h"
#include "ads/ScriptedAds.h"
#include "support/CaseNames.h"

namespace shop_test {
namespace {

using platform::ads::AdReward;

// Plays the shop's video offers through the scripted SDK, where the test decides when a video
// loads, earns its reward and closes. A test builds the shop, selects a tile, then repeats Load
// and Watch, and checks the price text, the button and the stored values. Load has to come before
// Watch, because a tap with no video ready shows nothing. A reward is reported while the game is
// out of focus and takes effect once focus is back, or on the next frame if it arrives later than
// that.
class VideoOffers : public ShopTest {
 protected:
  VideoOffers() : ShopTest(ads_test::WithScriptedAds()) {}
  void SetUp() override {
    ShopTest::SetUp();
    // The id is set before the service starts. It is static and would outlast the test, so
    // TearDown clears it again.
    AdsInitialize::REWARDED_ID = "unit";
    service.Start();
  }
  void TearDown() override {
    // Taken down in the reverse of the set-up order: the scene with its button, then the service,
    // then the base fixture.
    world.UnloadScene();
    service.OnDestroy();
    AdsInitialize::REWARDED_ID.clear();
    ShopTest::TearDown();
  }
  // Two video weapons (3 videos and 1), a gem weapon and the free-gems tile.
  void BuildShop(int freeGems = 100) {
    List("v", {3, 1});
    List("g", {500});
    BeginLoad();
    Scroller(2);
    PageOf<ShopPageVideos, ShopElementVideos>(0, "v", Currency::videos);
    PageOf<ShopPage, ShopElement>(1, "g", Currency::gems);
    Add<ShopFreeGems>(Ui("FreeGemsTile", &Named("Page1")), {{"currency", "free"}, {"productValue", freeGems}});
    Button();
    ScoreHolder();
    EndLoad();
  }
  // A video finishes loading; the button follows in the next frame.
  void Load() {
    sdk.Last().ReportLoaded();
    RunFrame(world);
  }
  // A tap plays the video, which covers the game until it is closed.
  void Watch(bool toTheEnd) {
    Tap();
    world.BroadcastApplicationFocus(false);
    // Held in a local so that the reward and the dismissal are both reported to the video this tap
    // started.
    auto shown = sdk.shows.back();
    if (toTheEnd) shown->ReportRewarded(AdReward{});
    shown->ReportDismissed();
    world.BroadcastApplicationFocus(true);
    RunFrame(world);
  }
  const std::string& Price() { return Get<Text>("Price").text; }

  // Looked up in the runtime that the base class was constructed with, so the scripted SDK exists
  // by the time this member is initialised.
  ads_test::ScriptedAds& sdk = ads_test::ScriptedAdsOf(runtime());
  AdsRewarded service;
};

TEST_F(VideoOffers, EachRewardedVideoCountsDownAndTheLastUnlocksAndEquips) {
  BuildShop();
  ChannelRecorder<Currency> purchases(ShopPurchaseButton::onPurchase);
  ChannelRecorder<SceneObject*> selected(ShopElementVideos::onSelect);
  VideoTile("v0").SelectElement();
  // The sprite number in the price text tells the currencies apart: 2 for videos, 1 for gems.
  EXPECT_EQ(Price(), "3 <sprite=2>");
  EXPECT_TRUE(ButtonShown());
  EXPECT_FALSE(ButtonActive()) << "no video loaded yet";
  Tap();
  EXPECT_TRUE(sdk.shows.empty());
  Load();
  EXPECT_TRUE(ButtonActive());

  Watch(true);
  // The store keeps one more than the videos still to watch, so that 1 can mean unlocked and a
  // missing key or 0 can mean untouched. With a price of 3, the first reward leaves two videos and
  // stores 3, the second stores 2 and the third stores 1.
  EXPECT_EQ(PrefsStore::GetInt("v0"), 3);
  EXPECT_EQ(Price(), "2 <sprite=2>");
  EXPECT_FALSE(ButtonActive()) << "the next video is still loading";
  Load();
  Watch(true);
  EXPECT_EQ(PrefsStore::GetInt("v0"), 2);
  EXPECT_EQ(Price(), "1 <sprite=2>");
  EXPECT_FALSE(VideoTile("v0").unlocked);
  Load();
  Watch(true);
  EXPECT_EQ(PrefsStore::GetInt("v0"), 1);
  EXPECT_TRUE(VideoTile("v0").unlocked);
  EXPECT_EQ(CounterText(0), "1/2");
  // The recorders ran through all three videos, so a single entry in each shows that the first two
  // rewards neither equipped the weapon nor counted as a purchase.
  EXPECT_EQ(selected.calls, (std::vector<std::tuple<SceneObject*>>{{&Named("v0")}}));
  EXPECT_EQ(purchases.calls, (std::vector<std::tuple<Currency>>{{Currency::videos}}));
  EXPECT_FALSE(ButtonShown());
}

TEST_F(VideoOffers, AOneVideoWeaponIsUnlockedByTheFirstRewardedVideo) {
  BuildShop();
  VideoTile("v1").SelectElement();
  Load();
  Watch(true);
  // With a price of 1 no videos are left after the first reward, so the count goes straight to the
  // unlocked value.
  EXPECT_EQ(PrefsStore::GetInt("v1"), 1);
  EXPECT_TRUE(VideoTile("v1").unlocked);
}

TEST_F(VideoOffers, AVideoClosedEarlyGrantsNothingAndTheOfferStays) {
  BuildShop();
  VideoTile("v0").SelectElement();
  Load();
  Watch(false);
  // Checks for the key rather than a value, since an early close must not write any count at all.
  EXPECT_FALSE(PrefsStore::HasKey("v0"));
  EXPECT_EQ(Price(), "3 <sprite=2>");
  EXPECT_TRUE(ButtonShown());
  Load();
  EXPECT_TRUE(ButtonActive());
}

struct StoredCount {
  int stored;
  std::string shown;  // empty: the weapon is unlocked and the button hides
};

class StoredCounts : public VideoOffers, public ::testing::WithParamInterface<StoredCount> {};

// What a restart finds: the count left by the videos watched before, and never a count that
// could run below zero or past the price.
TEST_P(StoredCounts, AreReadBackAtTheNextStart) {
  // Written before the shop is built, as a restart would find it. A stored 3 shows two videos left
  // and 2 shows one, while 9 and -4 lie outside the countdown and read as the full price of 3.
  PrefsStore::SetInt("v0", GetParam().stored);
  BuildShop();
  VideoTile("v0").SelectElement();
  if (GetParam().shown.empty()) {
    EXPECT_TRUE(VideoTile("v0").unlocked);
    EXPECT_FALSE(ButtonShown());
  } else {
    EXPECT_FALSE(VideoTile("v0").unlocked);
    EXPECT_EQ(Price(), GetParam().shown);
  }
}

INSTANTIATE_TEST_SUITE_P(Countdown, StoredCounts,
                         ::testing::Values(StoredCount{0, "3 <sprite=2>"}, StoredCount{3, "2 <sprite=2>"},
                                           StoredCount{2, "1 <sprite=2>"}, StoredCount{1, ""},
                                           StoredCount{9, "3 <sprite=2>"}, StoredCount{-4, "3 <sprite=2>"}), test_support::CaseName());

TEST_F(VideoOffers, ASecondTapWhileTheVideoStartsShowsNothingMore) {
  BuildShop();
  VideoTile("v0").SelectElement();
  Load();
  Tap();
  Tap();
  EXPECT_EQ(sdk.shows.size(), 1u);
  // A second tap that attached the button's handler again would make this 3, and one video would
  // then be counted twice.
  EXPECT_EQ(sdk.shows.back()->onUserEarnedReward.HandlerCount(), 2u);  // the service's and this button's
  world.BroadcastApplicationFocus(false);
  sdk.shows.back()->ReportRewarded(AdReward{});
  sdk.shows.back()->ReportDismissed();
  world.BroadcastApplicationFocus(true);
  // No frame has run since focus came back: a reward reported before that moment is applied by the
  // focus change itself. Two steps would have left 2 here.
  EXPECT_EQ(PrefsStore::GetInt("v0"), 3) << "one video, one step";
}

TEST_F(VideoOffers, TheRewardGoesToTheWeaponTheVideoWasWatchedFor) {
  BuildShop();
  VideoTile("v0").SelectElement();
  Load();
  Tap();
  world.BroadcastApplicationFocus(false);
  sdk.shows.back()->ReportRewarded(AdReward{});
  // Before the player is back, another offer is chosen: an unlocked one, then the gem weapon.
  VideoTile("v1").unlocked = true;
  // The selection moves on between the reward and its application, so the button must remember
  // which weapon the video was started for instead of using the one selected now.
  VideoTile("v1").SelectElement();
  Tile("g0").SelectElement();
  sdk.shows.back()->ReportDismissed();
  world.BroadcastApplicationFocus(true);
  EXPECT_EQ(PrefsStore::GetInt("v0"), 3);
  EXPECT_EQ(Price(), "500 <sprite=1>") << "the gem offer stays as it was";
}

TEST_F(VideoOffers, ARewardReportedAfterTheFocusCameBackIsAppliedOnTheNextFrame) {
  BuildShop();
  VideoTile("v0").SelectElement();
  Load();
  Tap();
  world.BroadcastApplicationFocus(false);
  world.BroadcastApplicationFocus(true);
  sdk.shows.back()->ReportRewarded(AdReward{});
  // Focus came back before there was a reward to apply, so the report alone stores nothing and the
  // next frame has to pick it up.
  EXPECT_FALSE(PrefsStore::HasKey("v0"));
  RunFrame(world);
  EXPECT_EQ(PrefsStore::GetInt("v0"), 3);
}

TEST_F(VideoOffers, FreeGemsAreGrantedOncePerRewardedVideoAndTheOfferStays) {
  // Grants 50 so that the amount differs from the 100 in the button's fixed text.
  BuildShop(50);
  ChannelRecorder<Currency> purchases(ShopPurchaseButton::onPurchase);
  Get<ShopFreeGems>("FreeGemsTile").SelectElement();
  EXPECT_EQ(Price(), "<sprite=2>    +100 <sprite=1>") << "the same text whatever the tile grants";
  Load();
  Watch(true);
  EXPECT_EQ(score->gems, 50);
  EXPECT_EQ(PrefsStore::GetInt("gems"), 50);
  EXPECT_EQ(purchases.calls, (std::vector<std::tuple<Currency>>{{Currency::free}}));
  EXPECT_TRUE(ButtonShown());
  Load();
  Watch(false);
  EXPECT_EQ(score->gems, 50);
  Load();
  Watch(true);
  EXPECT_EQ(score->gems, 100);
  // Three videos were played but the second was closed early, so there are two purchases and 2 x
  // 50 gems.
  EXPECT_EQ(purchases.calls.size(), 2u);
}

TEST_F(VideoOffers, ADragHidesTheOfferAndStopsFollowingTheVideos) {
  BuildShop();
  VideoTile("v0").SelectElement();
  // The drag comes before the video has loaded, so the button must stay hidden when that load is
  // reported.
  onScroll->OnBeginDrag(PointerEvent{});
  Load();
  EXPECT_FALSE(ButtonShown());
}

}  // namespace
}  // namespace shop_test
