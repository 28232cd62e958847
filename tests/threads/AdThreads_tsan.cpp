// The ad SDK with its real worker thread, raced by a frame loop that does not wait for it:
// many load / show / close cycles, buttons destroyed while their video plays, trace lines
// written from both threads. Built with ThreadSanitizer (see CMakeLists.txt here); any data race
// fails the run. Also: no reward is lost or doubled, and no report reaches a destroyed button.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "platform/ads/AdSdk.h"
#include "platform/ads/RewardedAd.h"
#include "platform/core/Trace.h"

using namespace platform::ads;

namespace {

// What the game's video button does: its handlers only set flags and detach; the reward is
// applied on the frame loop.
struct Button {
  std::atomic<int> rewardReports{0};
  std::atomic<int> dismissals{0};
  std::atomic<bool> alive{true};
  AdHandlerOwner handlers;  // last: revoked first

  void Attach(RewardedAd& ad) {
    ad.onUserEarnedReward.Attach(handlers, this, &Button::OnRewarded);
    ad.onAdDismissed.Attach(handlers, this, &Button::OnDismissed);
  }
  void OnRewarded(RewardedAd& sender, const AdReward&) {
    EXPECT_TRUE(alive.load());
    ++rewardReports;
    sender.onUserEarnedReward.Detach(handlers, this, &Button::OnRewarded);
  }
  void OnDismissed(RewardedAd&) {
    EXPECT_TRUE(alive.load());
    ++dismissals;
  }
};

struct TraceLines {
  std::mutex mutex;
  size_t count = 0;
  TraceLines() {
    platform::Trace::SetSink([this](const std::string&) {
      std::lock_guard lock(mutex);
      ++count;
    });
  }
  ~TraceLines() { platform::Trace::SetSink(nullptr); }
};

TEST(AdThreads, CyclesRacingTheFrameLoopLoseNoRewardAndReachNoDestroyedButton) {
  TraceLines trace;
  AdBehaviour behaviour;
  behaviour.loadSeconds = 0.02;
  behaviour.videoSeconds = 0.05;
  behaviour.Override("fail-every:5");
  AdSdk sdk(behaviour, AdSdk::Pacing::FreeRunning);
  std::atomic<int> handedOver{0};

  std::mt19937 random(7);
  long long frame = 0;
  double now = 0;
  // A frame of the host: the clock moves on; the frame loop never waits for the worker.
  auto step = [&] {
    ++frame;
    now += 0.01;
    sdk.Sync(frame, now);
  };
  // Frames until the condition holds, giving the worker real time to run; at most two seconds.
  auto until = [&](auto&& done) {
    for (int i = 0; i < 2000 && !done(); ++i) {
      step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  };

  int shows = 0, rewardedAtClose = 0, destroyedWhilePlaying = 0;
  for (int cycle = 0; cycle < 400; ++cycle) {
    std::atomic<bool> loaded{false}, failed{false};
    struct Service {
      std::atomic<bool>* loaded;
      std::atomic<bool>* failed;
      AdSdk* sdk;
      std::atomic<int>* handedOver;
      void Loaded(RewardedAd&) {
        *loaded = true;
        sdk->RunOnFrameLoop([this] { ++*handedOver; });
      }
      void Failed(RewardedAd&, const AdError&) { *failed = true; }
    } serviceHandlers{&loaded, &failed, &sdk, &handedOver};
    AdHandlerOwner service;  // after what its handlers use: revoked before that goes
    auto ad = RewardedAd::Create("unit", &sdk);
    ad->onAdLoaded.Attach(service, &serviceHandlers, &Service::Loaded);
    ad->onAdFailedToLoad.Attach(service, &serviceHandlers, &Service::Failed);
    ad->Load(AdRequest{});
    until([&] { return loaded || failed; });
    if (!loaded) {
      ad->Destroy();
      continue;  // a failed fill: the next cycle loads again
    }
    auto button = std::make_unique<Button>();
    button->Attach(*ad);
    Button observer;  // outlives the cycle's video
    observer.Attach(*ad);
    ad->Show();
    ++shows;
    // Close at a random moment: before, around or after the countdown's end.
    const int closeAfter = std::uniform_int_distribution<int>(0, 10)(random);
    for (int i = 0; i < closeAfter; ++i) {
      step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const bool destroyFirst = cycle % 7 == 0;
    if (destroyFirst) {
      button->alive = false;
      button.reset();  // while the worker may be reporting to it
      ++destroyedWhilePlaying;
    }
    sdk.CloseVideo();
    until([&] { return observer.dismissals > 0; });
    ASSERT_FALSE(sdk.VideoShowing()) << "cycle " << cycle;
    step();
    if (button) {
      EXPECT_LE(button->rewardReports.load(), 1) << "cycle " << cycle;
      EXPECT_EQ(button->rewardReports.load(), observer.rewardReports.load()) << "cycle " << cycle;
      EXPECT_EQ(button->dismissals.load(), 1) << "cycle " << cycle;
      rewardedAtClose += button->rewardReports.load();
      button->alive = false;
    }
    ad->Destroy();
    observer.alive = false;
  }
  EXPECT_GT(shows, 250);
  EXPECT_GT(rewardedAtClose, 0);
  EXPECT_GT(destroyedWhilePlaying, 0);
  EXPECT_EQ(handedOver.load(), shows);
  std::lock_guard lock(trace.mutex);
  EXPECT_GT(trace.count, 0u);
}

TEST(AdThreads, AnSdkDestroyedWithWorkPendingJoinsItsThread) {
  for (int i = 0; i < 50; ++i) {
    AdBehaviour behaviour;
    behaviour.loadSeconds = 0;
    auto sdk = std::make_unique<AdSdk>(behaviour, i % 2 ? AdSdk::Pacing::Lockstep : AdSdk::Pacing::FreeRunning);
    auto ad = RewardedAd::Create("unit", sdk.get());
    Button button;
    button.Attach(*ad);
    ad->Load(AdRequest{});
    ad->Show();
    sdk->Sync(1, 0.5);
    sdk.reset();
  }
}

}  // namespace
