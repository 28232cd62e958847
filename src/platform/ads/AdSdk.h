#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/ads/AdBehaviour.h"
#include "platform/ads/AdProvider.h"
#include "platform/ads/AdScreen.h"

namespace platform::ads {

// The local rewarded-video SDK. Loads and videos run on its own worker thread and report from
// there; its clock is the host's, handed over once a frame by Sync(). A load reports after
// `loadSeconds` of host time (filled or not, as AdBehaviour says); a shown video reports
// *rewarded* when its countdown ends and *dismissed* when the player closes it.
//
// Pacing: the window runs the worker freely (a frame never waits for it). Headless runs use
// lockstep: the worker only acts inside Sync(), which waits until it has done everything due at
// the new time, so the same input gives the same trace although the reports come from the
// worker thread. Where there are no threads (the browser build), Inline pacing does the worker's
// part inside Sync(), on the frame loop, at the moments lockstep would: the same trace again.
//
// Work the worker hands to the frame loop (RunOnFrameLoop: the video screen opening and closing,
// the game's raises that touch the scene) runs inside Sync(), in the order it was handed over.
//
// Destroying the SDK stops and joins the worker; nothing it held survives it.
class AdSdk final : public AdProvider {
 public:
  enum class Pacing { FreeRunning, Lockstep, Inline };

  AdSdk(AdBehaviour behaviour, Pacing pacing);
  ~AdSdk() override;
  AdSdk(const AdSdk&) = delete;
  AdSdk& operator=(const AdSdk&) = delete;

  // Where shown videos go; null: nowhere (the countdown still runs). Set before the first show.
  void SetScreen(AdScreen* screen) { _screen = screen; }

  // Frame loop, once a frame: the host clock moved to (frame, time). Free-running, a frame that
  // finds the worker holding the SDK's lock leaves the hand-over to the next frame.
  void Sync(long long frame, double time);
  // Frame loop: the player closed the video on screen (its close button).
  void CloseVideo();
  bool VideoShowing() const;

  // AdProvider.
  void Load(const std::shared_ptr<RewardedAd>& ad, const AdRequest& request) override;
  void Show(const std::shared_ptr<RewardedAd>& ad) override;
  void Destroy(const std::shared_ptr<RewardedAd>& ad) override;
  Stamp Now() const override;
  void RunOnFrameLoop(std::function<void()> task) override;
  bool OnFrameLoop() const override;

 private:
  // Something for the worker to do, now or when the clock reaches `due`.
  struct Job {
    enum class Kind { Load, Show, Close, LoadDone, Countdown } kind;
    std::shared_ptr<RewardedAd> ad;
    double due = 0;
    long long loadNumber = 0;
  };

  void Work();
  // Inline: the jobs due now, run as the worker would in a lockstep window.
  void WorkInline();
  // Under the lock: whether a job may run now; the next one, if any.
  bool WorkDue() const;
  bool TakeJob(Job& job);
  void Run(Job& job);  // without the lock
  void Queue(Job job);
  void ToFrameLoop(std::function<void()> task);

  const AdBehaviour _behaviour;
  const Pacing _pacing;
  const std::thread::id _frameLoop;
  AdScreen* _screen = nullptr;

  mutable std::mutex _mutex;
  std::condition_variable _wake;     // the worker: new job, new time, stop, or a lockstep window
  std::condition_variable _settled;  // the frame loop: the lockstep window is done
  Stamp _clock;
  std::deque<Job> _jobs;             // to run at once, in order
  std::vector<Job> _timers;          // to run when their time comes
  std::vector<std::weak_ptr<RewardedAd>> _ready;  // loaded and not shown yet
  std::vector<std::function<void()>> _toFrameLoop;
  long long _loads = 0;
  bool _window = false;  // lockstep: the worker may act
  bool _busy = false;    // the worker is running a job
  bool _stop = false;
  bool _workingInline = false;  // Inline: the frame loop is doing the worker's part
  // The video on screen (worker's view): its object, and whether its reward was reported.
  std::shared_ptr<RewardedAd> _showing;
  bool _rewardReported = false;

  std::thread _worker;  // last: starts after everything above exists (none when Inline)
};

}  // namespace platform::ads
