/*
 * Steps an AdSdk through numbered frames at 60 a second and checks what rewarded ads report, in
 * which order and on which thread. Most tests build an SDK, attach a recorder to an ad, start a
 * load or a video and then run frames, since reports come as frames pass and not from inside the
 * call. Frame counts are chosen just short of or just past a one-second load and a two-second
 * video. The later tests need no SDK: they call an event's handlers directly, or parse settings
 * and compare the error messages.
 */
#include "platform/ads/AdSdk.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/RewardedAd.h"

using namespace platform::ads;

namespace {

// What one ad object reported, in order, and on which thread.
struct Reports {
  // The two lists grow together, so an index means the same report in both. They have no lock:
  // handlers fill them during a frame and the tests read them between frames, which relies on the
  // worker being idle then.
  std::vector<std::string> seen;
  std::vector<std::thread::id> threads;
  // Declared last and so destroyed first: the handlers are cut off before the lists they write to
  // go away.
  AdHandlerOwner owner;

  // Has to be called before Load() or Show() for their reports to be seen. The handlers keep this
  // object's address, so it must not be moved afterwards.
  void Listen(RewardedAd& ad) {
    ad.onAdLoaded.Attach(owner, this, &Reports::Loaded);
    ad.onAdFailedToLoad.Attach(owner, this, &Reports::FailedToLoad);
    ad.onAdDismissed.Attach(owner, this, &Reports::Dismissed);
    ad.onUserEarnedReward.Attach(owner, this, &Reports::Rewarded);
    ad.onAdFailedToShow.Attach(owner, this, &Reports::FailedToShow);
  }
  void Note(const std::string& what) {
    seen.push_back(what);
    threads.push_back(std::this_thread::get_id());
  }
  void Loaded(RewardedAd&) { Note("loaded"); }
  void FailedToLoad(RewardedAd&, const AdError&) { Note("failedToLoad"); }
  void Dismissed(RewardedAd&) { Note("dismissed"); }
  void Rewarded(RewardedAd&, const AdReward&) { Note("rewarded"); }
  void FailedToShow(RewardedAd&, const AdError&) { Note("failedToShow"); }
};

// A lockstep SDK driven by a clock of 60 frames a second.
class AdSdkTest : public ::testing::Test {
 protected:
  // The mode is applied on top of the short fixed times, so each test can count in frames
  // whichever mode it picks.
  AdBehaviour Behaviour(const std::string& mode = "always") {
    AdBehaviour b;
    b.loadSeconds = 1.0;
    b.videoSeconds = 2.0;
    b.Override(mode);
    return b;
  }
  // Replaces an SDK made earlier in the same test. The frame counter is not reset, so the new one
  // begins at a later time.
  void Make(const std::string& mode = "always") { sdk = std::make_unique<AdSdk>(Behaviour(mode), AdSdk::Pacing::Lockstep); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      // Counted up before the call, so the first Sync() is frame 1 at 1/60 s and time never
      // repeats between calls.
      ++frame;
      sdk->Sync(frame, frame / 60.0);
    }
  }
  // 70 frames are about 1.17 s, enough for the one-second load to finish. The ad comes back even
  // when the mode made the load fail; the recorder tells which it was.
  std::shared_ptr<RewardedAd> Loaded(Reports& r) {
    auto ad = RewardedAd::Create("unit", sdk.get());
    r.Listen(*ad);
    ad->Load(AdRequest{});
    Frames(70);
    return ad;
  }

  std::unique_ptr<AdSdk> sdk;
  long long frame = 0;
};

TEST_F(AdSdkTest, ALoadReportsOnTheWorkerAfterItsLoadTimeAndNeverFromInsideTheCall) {
  Make();
  Reports r;
  auto ad = RewardedAd::Create("unit", sdk.get());
  r.Listen(*ad);
  ad->Load(AdRequest{});
  EXPECT_TRUE(r.seen.empty());
  Frames(59);  // the load starts in the first frame's window and takes a second
  EXPECT_TRUE(r.seen.empty());
  // The load counts from frame 1 and takes 60 frames, so it is still running at frame 59 and due
  // by frame 61.
  Frames(2);
  ASSERT_EQ(r.seen, std::vector<std::string>{"loaded"});
  EXPECT_NE(r.threads[0], std::this_thread::get_id());
}

TEST_F(AdSdkTest, FillModesDecideWhichLoadsFill) {
  struct Case {
    std::string mode;
    std::vector<std::string> outcomes;  // of six loads in a row
  };
  const std::string L = "loaded", F = "failedToLoad";
  // Failures are counted over an SDK's loads, not per ad: with fail-every:3, six ads loading once
  // each fail at the third and the sixth. Each mode gets a new SDK, so its count starts again.
  for (const Case& c : {Case{"always", {L, L, L, L, L, L}}, Case{"never", {F, F, F, F, F, F}},
                        Case{"fail-every:3", {L, L, F, L, L, F}}, Case{"fail-every:1", {F, F, F, F, F, F}}}) {
    Make(c.mode);
    std::vector<std::string> outcomes;
    for (int i = 0; i < 6; ++i) {
      Reports r;
      Loaded(r);
      // A load must end in exactly one report, never both outcomes or none.
      ASSERT_EQ(r.seen.size(), 1u) << c.mode;
      outcomes.push_back(r.seen[0]);
    }
    EXPECT_EQ(outcomes, c.outcomes) << c.mode;
  }
}

// The fill mode here is "always", so the empty id alone has to cause the failure.
TEST_F(AdSdkTest, AnEmptyAdUnitIdNeverLoads) {
  Make();
  Reports r;
  auto ad = RewardedAd::Create("", sdk.get());
  r.Listen(*ad);
  ad->Load(AdRequest{});
  Frames(70);
  EXPECT_EQ(r.seen, std::vector<std::string>{"failedToLoad"});
}

TEST_F(AdSdkTest, AWatchedVideoRewardsWhenTheCountdownEndsAndIsDismissedWhenClosed) {
  Make();
  Reports r;
  auto ad = Loaded(r);
  ad->Show();
  Frames(1);
  EXPECT_TRUE(sdk->VideoShowing());
  // With the frame above this makes 116 of the video's 120 frames, so no reward may have come; the
  // ten below pass the end.
  Frames(115);
  EXPECT_EQ(r.seen, (std::vector<std::string>{"loaded"}));
  Frames(10);
  EXPECT_EQ(r.seen, (std::vector<std::string>{"loaded", "rewarded"}));
  Frames(100);  // the close button stays until pressed
  EXPECT_TRUE(sdk->VideoShowing());
  sdk->CloseVideo();
  // Closing is a request: the dismissal is looked for after the next frame, not straight after the
  // call.
  Frames(1);
  EXPECT_EQ(r.seen, (std::vector<std::string>{"loaded", "rewarded", "dismissed"}));
  EXPECT_FALSE(sdk->VideoShowing());
}

TEST_F(AdSdkTest, AVideoClosedEarlyIsDismissedWithoutReward) {
  Make();
  Reports r;
  auto ad = Loaded(r);
  ad->Show();
  Frames(30);
  sdk->CloseVideo();
  // Run well past the two seconds the video would have lasted, so that a reward arriving late
  // would be caught.
  Frames(200);
  EXPECT_EQ(r.seen, (std::vector<std::string>{"loaded", "dismissed"}));
}

TEST_F(AdSdkTest, ShowsThatCannotPlayFailToShow) {
  {
    Make("show-fails");
    Reports r;
    // The test's handle to the ad is a temporary, gone at the end of this statement. The failure
    // is reported in the frame after it and must still arrive.
    Loaded(r)->Show();
    Frames(1);
    EXPECT_EQ(r.seen, (std::vector<std::string>{"loaded", "failedToShow"}));
    EXPECT_FALSE(sdk->VideoShowing());
  }
  {
    Make();
    Reports r;
    auto ad = RewardedAd::Create("unit", sdk.get());
    r.Listen(*ad);
    ad->Show();  // not loaded
    Frames(1);
    EXPECT_EQ(r.seen, (std::vector<std::string>{"failedToShow"}));
  }
  {
    Make();
    Reports r;
    auto ad = Loaded(r);
    ad->Show();
    Frames(1);
    ad->Show();  // a video is shown once
    Frames(1);
    EXPECT_EQ(r.seen, (std::vector<std::string>{"loaded", "failedToShow"}));
  }
}

TEST_F(AdSdkTest, ADestroyedObjectsLoadIsDroppedButItsVideoOnScreenPlaysOn) {
  Make();
  Reports pending;
  auto loading = RewardedAd::Create("unit", sdk.get());
  pending.Listen(*loading);
  loading->Load(AdRequest{});
  // Enough for the load to have begun but not finished; the 100 frames after Destroy() go past the
  // moment it would have reported.
  Frames(10);
  loading->Destroy();
  Frames(100);
  EXPECT_TRUE(pending.seen.empty());

  Reports shown;
  auto ad = Loaded(shown);
  ad->Show();
  Frames(1);
  ad->Destroy();
  // Passes the end of the 120-frame video, so the reward and the dismissal must still reach
  // handlers attached before Destroy().
  Frames(130);
  sdk->CloseVideo();
  Frames(1);
  EXPECT_EQ(shown.seen, (std::vector<std::string>{"loaded", "rewarded", "dismissed"}));
}

TEST_F(AdSdkTest, TheScreenOpensAndClosesOnTheFrameLoopAfterTheReports) {
  struct Screen : AdScreen {
    std::vector<std::string> calls;
    std::vector<std::thread::id> threads;
    void Open(const AdVideo& v) override {
      calls.push_back("open " + std::to_string(v.lengthSeconds));
      threads.push_back(std::this_thread::get_id());
    }
    void Close() override {
      calls.push_back("close");
      threads.push_back(std::this_thread::get_id());
    }
  } screen;
  Make();
  sdk->SetScreen(&screen);
  Reports r;
  auto ad = Loaded(r);
  ad->Show();
  Frames(1);
  sdk->CloseVideo();
  Frames(1);
  // std::to_string prints a double with six decimals, hence 2.000000 for the two-second video.
  EXPECT_EQ(screen.calls, (std::vector<std::string>{"open 2.000000", "close"}));
  // Unlike the ad's reports, which come on the worker, both screen calls must run on the thread
  // that calls Sync().
  for (std::thread::id id : screen.threads) EXPECT_EQ(id, std::this_thread::get_id());
}

// Without threads the SDK works inside Sync(): every report, screen call and hand-over must come
// at the frame, and in the order, that a lockstep worker gives.
TEST_F(AdSdkTest, InlinePacingReportsAtTheFramesAndInTheOrderOfLockstep) {
  // Each line starts with the frame it came in, read through a pointer to the fixture's counter.
  // Comparing two logs therefore compares the timing as well as the order.
  struct Log : AdScreen {
    std::vector<std::string> lines;
    const long long* frame = nullptr;
    void Note(const std::string& what) { lines.push_back(std::to_string(*frame) + " " + what); }
    void Open(const AdVideo&) override { Note("open"); }
    void Close() override { Note("close"); }
  };
  // Handlers that note what came, and one that starts more work from inside a report.
  struct Watcher {
    Log* log;
    AdSdk* sdk;
    RewardedAd* second;
    void FirstLoaded(RewardedAd&) {
      log->Note("first loaded");
      // Starting a load and handing over work from inside a report checks that an SDK busy
      // reporting can take both, and takes them at the same frame under either pacing.
      second->Load(AdRequest{});
      sdk->RunOnFrameLoop([this] { log->Note("handed over"); });
    }
    void SecondLoaded(RewardedAd&) { log->Note("second loaded"); }
    void SecondFailed(RewardedAd&, const AdError&) { log->Note("second failed"); }
    void Rewarded(RewardedAd&, const AdReward&) { log->Note("rewarded"); }
    void Dismissed(RewardedAd&) { log->Note("dismissed"); }
    void FailedToShow(RewardedAd&, const AdError&) { log->Note("failed to show"); }
  };
  auto play = [&](AdSdk::Pacing pacing) {
    Log log;
    log.frame = &frame;
    // Both runs must count from the same frame, or equal behaviour would still give different
    // lines.
    frame = 0;
    sdk = std::make_unique<AdSdk>(Behaviour("fail-every:3"), pacing);
    sdk->SetScreen(&log);
    auto first = RewardedAd::Create("unit", sdk.get());
    auto second = RewardedAd::Create("unit", sdk.get());
    Watcher watcher{&log, sdk.get(), second.get()};
    AdHandlerOwner owner;
    first->onAdLoaded.Attach(owner, &watcher, &Watcher::FirstLoaded);
    first->onUserEarnedReward.Attach(owner, &watcher, &Watcher::Rewarded);
    first->onAdDismissed.Attach(owner, &watcher, &Watcher::Dismissed);
    first->onAdFailedToShow.Attach(owner, &watcher, &Watcher::FailedToShow);
    second->onAdLoaded.Attach(owner, &watcher, &Watcher::SecondLoaded);
    second->onAdFailedToLoad.Attach(owner, &watcher, &Watcher::SecondFailed);
    first->Load(AdRequest{});
    // The first load ends around frame 61 and its handler starts the second, which needs about 60
    // more, so both are loaded by frame 130.
    Frames(130);
    first->Show();
    second->Load(AdRequest{});  // the third load: it fails
    // Covers the 120-frame video with its reward, and the failing load that runs beside it.
    Frames(150);
    sdk->CloseVideo();
    // Requested before the same frame as the close, so the order of the dismissal and this failure
    // is compared too.
    first->Show();  // shown once already
    Frames(70);
    // The SDK goes before the log, which it still holds as its screen, and before the lines are
    // read.
    sdk.reset();
    return log.lines;
  };
  const std::vector<std::string> lockstep = play(AdSdk::Pacing::Lockstep);
  EXPECT_EQ(play(AdSdk::Pacing::Inline), lockstep);
  // Two empty logs would also be equal; this makes sure that the script really produced its
  // events.
  EXPECT_GE(lockstep.size(), 8u);
}

TEST(AdEvent, DetachRemovesTheLastMatchingHandlerAndAnAbsentOneIsIgnored) {
  struct Counter {
    int a = 0, b = 0;
    void A(RewardedAd&) { ++a; }
    void B(RewardedAd&) { ++b; }
  } counter, other;
  AdHandlerOwner owner, otherOwner;
  // With no SDK behind it the ad serves just as a carrier of events, and Report() runs the
  // handlers at once in the calling thread.
  RewardedAd ad("unit", nullptr, 1);
  ad.onAdLoaded.Attach(owner, &counter, &Counter::A);
  ad.onAdLoaded.Attach(owner, &counter, &Counter::A);
  ad.onAdLoaded.Attach(owner, &counter, &Counter::B);
  // A was attached twice and one attachment goes, so one call to A and one to B remain. The next
  // two calls match nothing and must leave the count at 2.
  ad.onAdLoaded.Detach(owner, &counter, &Counter::A);
  ad.onAdLoaded.Detach(owner, &other, &Counter::A);          // never attached
  ad.onAdLoaded.Detach(otherOwner, &counter, &Counter::B);   // attached under another owner
  ad.onAdLoaded.Report(ad);
  EXPECT_EQ(counter.a, 1);
  EXPECT_EQ(counter.b, 1);
  EXPECT_EQ(ad.onAdLoaded.HandlerCount(), 2u);
}

TEST(AdEvent, NoHandlerRunsOnceItsOwnerIsGone) {
  int runs = 0;
  struct Listener {
    int* runs;
    AdHandlerOwner owner;
    void Heard(RewardedAd&) { ++*runs; }
  };
  RewardedAd ad("unit", nullptr, 1);
  {
    // Its owner ends with the block while the ad lives on, still holding a handler for an object
    // that no longer exists.
    Listener gone{&runs, {}};
    ad.onAdLoaded.Attach(gone.owner, &gone, &Listener::Heard);
  }
  Listener revoked{&runs, {}};
  ad.onAdLoaded.Attach(revoked.owner, &revoked, &Listener::Heard);
  revoked.owner.Revoke();
  ad.onAdLoaded.Report(ad);
  EXPECT_EQ(runs, 0);
  // Revoking ends the attachments made before it but leaves the owner usable. The total becomes 1,
  // not 2, because the earlier attachment stays dead.
  ad.onAdLoaded.Attach(revoked.owner, &revoked, &Listener::Heard);  // attached after the revoke
  ad.onAdLoaded.Report(ad);
  EXPECT_EQ(runs, 1);
}

TEST(AdBehaviour, SettingsAndOverridesAreCheckedWithAClearMessage) {
  const AdBehaviour b = AdBehaviour::FromJson(
      nlohmann::json::parse(R"({"loadSeconds": 0.5, "videoSeconds": 3, "fill": "fail-every:4", "trailer": ["a.png"]})"));
  EXPECT_EQ(b.loadSeconds, 0.5);
  EXPECT_EQ(b.videoSeconds, 3.0);
  EXPECT_EQ(b.fill, AdBehaviour::Fill::FailEvery);
  EXPECT_EQ(b.failEvery, 4);
  EXPECT_EQ(b.trailerSprites, std::vector<std::string>{"a.png"});

  struct Bad {
    std::string json, message;
  };
  // Each message starts with the setting at fault or quotes its name, and the whole text is
  // compared, so any change of wording has to be made here too.
  for (const Bad& bad : {Bad{R"({"loadSeconds": -1})", "loadSeconds: expected a number of seconds, 0 or more"},
                         Bad{R"({"fill": "sometimes"})",
                             "fill: expected always, never, fail-every:N or show-fails, not \"sometimes\""},
                         Bad{R"({"fill": "fail-every:0"})", "fill: fail-every takes a whole number of loads, 1 or more, not \"0\""},
                         Bad{R"({"speed": 2})", "unknown setting \"speed\""},
                         Bad{R"({"trailer": [1]})", "trailer: expected a list of sprite names"}}) {
    try {
      AdBehaviour::FromJson(nlohmann::json::parse(bad.json));
      // Reached only when nothing was thrown; an exception of another type is not caught here and
      // fails the test by itself.
      ADD_FAILURE() << bad.json << " was taken";
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string(e.what()), bad.message);
    }
  }
}

}  // namespace
