/*
 * Drives the rewarded-ad service through a scripted SDK and checks which ad objects it loads,
 * shows and abandons, and in what order its events come out. A test makes a report on one of the
 * ads recorded in `sdk`; the service answers by raising into `raised`, by starting another load,
 * or both. `Last()` moves to the new object as soon as a reload starts, so a test that still needs
 * the shown ad holds its own pointer or uses its index. Retries wait for Seconds() to run the
 * service's frames.
 */
#include "ads/AdsRewarded.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsInitialize.h"
#include "ads/ScriptedAds.h"
#include "platform/core/Time.h"
#include "support/TestRuntime.h"

using platform::ads::AdError;
using platform::ads::AdReward;
using platform::ads::RewardedAd;

namespace {

// The service started against the scripted SDK, and what its channels raised.
class AdsRewardedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The id is static and must be set before Start(), which makes the first load with it;
    // TearDown clears it for the next test.
    AdsInitialize::REWARDED_ID = "unit";
    visible = AdsRewarded::onAdVisible.Connect(this, this, [this](bool v) { raised.push_back(v ? "visible" : "hidden"); });
    failed = AdsRewarded::onRewardedShowFailed.Connect(this, this, [this] { raised.push_back("showFailed"); });
    service.Start();
  }
  void TearDown() override {
    service.OnDestroy();
    AdsInitialize::REWARDED_ID.clear();
  }
  // Frames of the service's own clock (its retries).
  void Seconds(double s) {
    // Frames of 1/60 s; adding 0.5 rounds to the nearest count, so 0.25 s gives 15 frames and 1.1
    // s gives 66.
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) {
      platform::Time::Advance(1.0 / 60);
      service.Update();
    }
  }

  platform::Runtime runtime{ads_test::WithScriptedAds(test_support::CodeRuntimeOptions())};
  ads_test::ScriptedAds& sdk = ads_test::ScriptedAdsOf(runtime);
  // Declared after the runtime and so destroyed before it; likewise the connections below go
  // before `raised`, which their handlers write to.
  AdsRewarded service;
  std::vector<std::string> raised;
  platform::ScopedConnection visible, failed;
};

TEST_F(AdsRewardedTest, FirstStartLoadsOneObjectThatIsReadyWhenItReportsLoaded) {
  ASSERT_EQ(sdk.loads.size(), 1u);
  EXPECT_EQ(AdsRewarded::REWARDED(), sdk.loads[0]);
  EXPECT_EQ(sdk.loads[0]->UnitId(), "unit");
  // The service listens on every list before the load starts.
  EXPECT_EQ(sdk.Last().onAdLoaded.HandlerCount(), 1u);
  EXPECT_FALSE(AdsRewarded::isLoaded);
  sdk.Last().ReportLoaded();
  EXPECT_TRUE(AdsRewarded::isLoaded);
}

TEST_F(AdsRewardedTest, AShowBeforeTheFirstLoadFailsOnceAndTheAbandonedObjectsLateReportChangesNothing) {
  auto first = sdk.loads[0];
  AdsRewarded::ShowRewarded();
  EXPECT_EQ(raised, std::vector<std::string>{"showFailed"});
  // The failed show also replaces the object: the first is destroyed and a second load starts, so
  // `first` now stands for an abandoned ad.
  ASSERT_EQ(sdk.loads.size(), 2u);
  EXPECT_EQ(sdk.destroys, std::vector<std::shared_ptr<RewardedAd>>{first});
  EXPECT_TRUE(sdk.shows.empty());
  first->ReportLoaded();
  EXPECT_FALSE(AdsRewarded::isLoaded);
  EXPECT_EQ(first->onAdLoaded.HandlerCount(), 0u);  // the reload detached the service
}

TEST_F(AdsRewardedTest, AWatchedVideoHidesAtTheRewardReloadsAndItsLaterDismissalRaisesNothing) {
  sdk.Last().ReportLoaded();
  auto shown = AdsRewarded::REWARDED();
  int callerDismissals = 0;
  platform::ads::AdHandlerOwner caller;
  struct Probe {
    int* n;
    void Dismissed(RewardedAd&) { ++*n; }
  } probe{&callerDismissals};
  // A handler from outside the service, to tell whether the service, when it leaves the old
  // object, removes only its own handlers.
  shown->onAdDismissed.Attach(caller, &probe, &Probe::Dismissed);

  AdsRewarded::ShowRewarded();
  EXPECT_EQ(raised, std::vector<std::string>{"visible"});
  EXPECT_EQ(sdk.shows, std::vector<std::shared_ptr<RewardedAd>>{shown});
  EXPECT_TRUE(AdsRewarded::isLoaded);  // until the outcome

  // The reward alone ends the show for the service: it raises hidden and loads the next ad without
  // waiting for the dismissal.
  shown->ReportRewarded(AdReward{});
  EXPECT_EQ(raised, (std::vector<std::string>{"visible", "hidden"}));
  EXPECT_FALSE(AdsRewarded::isLoaded);
  ASSERT_EQ(sdk.loads.size(), 2u);
  EXPECT_NE(AdsRewarded::REWARDED(), shown);

  shown->ReportDismissed();
  EXPECT_EQ(raised, (std::vector<std::string>{"visible", "hidden"}));
  EXPECT_EQ(sdk.loads.size(), 2u);
  EXPECT_EQ(callerDismissals, 1);  // the caller's handler stays with the old object

  sdk.Last().ReportLoaded();
  EXPECT_TRUE(AdsRewarded::isLoaded);
}

TEST_F(AdsRewardedTest, AVideoClosedEarlyHidesAndReloads) {
  sdk.Last().ReportLoaded();
  AdsRewarded::ShowRewarded();
  sdk.loads[0]->ReportDismissed();
  EXPECT_EQ(raised, (std::vector<std::string>{"visible", "hidden"}));
  EXPECT_EQ(sdk.loads.size(), 2u);
  EXPECT_FALSE(AdsRewarded::isLoaded);
}

TEST_F(AdsRewardedTest, AFailedShowAfterVisibleRaisesShowFailedAndNoHidden) {
  sdk.Last().ReportLoaded();
  AdsRewarded::ShowRewarded();
  // The caller has already heard "visible", so showFailed is the only event that tells it the
  // video is over.
  sdk.loads[0]->ReportFailedToShow(AdError{"broken"});
  EXPECT_EQ(raised, (std::vector<std::string>{"visible", "showFailed"}));
  EXPECT_EQ(sdk.loads.size(), 2u);
}

TEST_F(AdsRewardedTest, RepeatedLoadFailuresRetryOnNewObjectsAfterGrowingPausesNotAtOnce) {
  // One new request per failure, each on a new object, each a little later than the one before.
  std::vector<double> waits;
  for (int failure = 1; failure <= 4; ++failure) {
    const size_t before = sdk.loads.size();
    sdk.Last().ReportFailedToLoad(AdError{"No fill"});
    EXPECT_FALSE(AdsRewarded::isLoaded);
    EXPECT_EQ(sdk.loads.size(), before) << "a failed load was retried at once";
    double waited = 0;
    // The 60 second limit ends the loop when no retry comes, and the assertion after it then
    // fails.
    while (sdk.loads.size() == before && waited < 60) {
      Seconds(0.25);
      waited += 0.25;
    }
    ASSERT_EQ(sdk.loads.size(), before + 1);
    EXPECT_NE(sdk.loads[before], sdk.loads[before - 1]);
    waits.push_back(waited);
  }
  const std::vector<double> pauses{1, 2, 4, 8};
  // Waits are measured in steps of 0.25 s, so a pause may read up to one step long; 0.26 allows
  // for that.
  for (size_t i = 0; i < pauses.size(); ++i) EXPECT_NEAR(waits[i], pauses[i], 0.26) << "failure " << i + 1;
  // A load that fills resets the pause.
  sdk.Last().ReportLoaded();
  AdsRewarded::ShowRewarded();
  // The dismissal starts a new load, so the `Last()` on the next line is that new object, and its
  // failure is the first since a fill.
  sdk.Last().ReportDismissed();
  sdk.Last().ReportFailedToLoad(AdError{"No fill"});
  const size_t before = sdk.loads.size();
  // Enough for the first pause of 1 s, but not for the 2 s or longer of an unreset series.
  Seconds(1.1);
  EXPECT_EQ(sdk.loads.size(), before + 1);
}

TEST_F(AdsRewardedTest, ReportsFromTheSdksThreadRaiseOnTheFrameLoopInTheOrderTheyCame) {
  sdk.Last().ReportLoaded();
  AdsRewarded::ShowRewarded();
  sdk.offFrameLoop = true;
  auto shown = sdk.loads[0];
  shown->ReportRewarded(AdReward{});
  // The second object is already there: the reload starts within the report itself, and only the
  // raising of events waits for Deliver().
  sdk.Last().ReportLoaded();
  AdsRewarded::ShowRewarded();  // the frame loop, meanwhile: the next video
  sdk.loads[1]->ReportFailedToShow(AdError{"broken"});
  EXPECT_EQ(raised, (std::vector<std::string>{"visible", "visible"}));  // nothing of the thread's yet
  sdk.Deliver();
  EXPECT_EQ(raised, (std::vector<std::string>{"visible", "visible", "hidden", "showFailed"}));
}

}  // namespace
