#include "platform/ads/AdSdk.h"

#include <algorithm>

#include "platform/ads/RewardedAd.h"

namespace platform::ads {

AdSdk::AdSdk(AdBehaviour behaviour, Pacing pacing)
    : _behaviour(std::move(behaviour)), _pacing(pacing), _frameLoop(std::this_thread::get_id()) {
  if (_pacing != Pacing::Inline) _worker = std::thread([this] { Work(); });
}

AdSdk::~AdSdk() {
  {
    std::lock_guard lock(_mutex);
    _stop = true;
  }
  _wake.notify_all();
  _settled.notify_all();
  if (_worker.joinable()) _worker.join();
}

void AdSdk::Sync(long long frame, double time) {
  std::vector<std::function<void()>> tasks;
  bool wake = false;
  if (_pacing == Pacing::Inline) {
    {
      std::lock_guard lock(_mutex);
      _clock = Stamp{frame, time};
    }
    WorkInline();
  }
  {
    std::unique_lock lock(_mutex, std::defer_lock);
    if (_pacing != Pacing::FreeRunning) {
      lock.lock();
    } else if (!lock.try_lock()) {
      // The worker holds the lock (or was put to sleep holding it): this frame does not wait;
      // the clock and the hand-overs follow next frame.
      return;
    }
    _clock = Stamp{frame, time};
    // Lockstep: a frame with nothing due opens no window, since the worker would only close it
    // again; waking it every frame would make thread switches most of a headless run's time.
    if (_pacing == Pacing::Lockstep && WorkDue()) {
      _window = true;
      _wake.notify_all();
      _settled.wait(lock, [this] { return !_window || _stop; });
    }
    tasks.swap(_toFrameLoop);
    wake = _pacing == Pacing::FreeRunning && WorkDue();
  }
  // Only when there is something to do (a wake-up is a chance for the system to switch this
  // thread out), and after the lock is let go, so the worker does not wake only to wait for it.
  if (wake) _wake.notify_all();
  for (std::function<void()>& task : tasks) task();
}

void AdSdk::CloseVideo() { Queue(Job{Job::Kind::Close, nullptr}); }

bool AdSdk::VideoShowing() const {
  std::lock_guard lock(_mutex);
  return _showing != nullptr;
}

void AdSdk::Load(const std::shared_ptr<RewardedAd>& ad, const AdRequest&) { Queue(Job{Job::Kind::Load, ad}); }

void AdSdk::Show(const std::shared_ptr<RewardedAd>& ad) { Queue(Job{Job::Kind::Show, ad}); }

void AdSdk::Destroy(const std::shared_ptr<RewardedAd>& ad) {
  std::lock_guard lock(_mutex);
  // Its load is dropped; a video of it on screen plays on.
  std::erase_if(_timers, [&](const Job& j) { return j.ad == ad && j.kind == Job::Kind::LoadDone; });
  std::erase_if(_jobs, [&](const Job& j) { return j.ad == ad && j.kind == Job::Kind::Load; });
  std::erase_if(_ready, [&](const std::weak_ptr<RewardedAd>& w) { return w.lock() == ad; });
}

AdProvider::Stamp AdSdk::Now() const {
  std::lock_guard lock(_mutex);
  return _clock;
}

void AdSdk::RunOnFrameLoop(std::function<void()> task) {
  if (OnFrameLoop())
    task();
  else
    ToFrameLoop(std::move(task));
}

bool AdSdk::OnFrameLoop() const { return std::this_thread::get_id() == _frameLoop && !_workingInline; }

void AdSdk::ToFrameLoop(std::function<void()> task) {
  std::lock_guard lock(_mutex);
  _toFrameLoop.push_back(std::move(task));
}

void AdSdk::Queue(Job job) {
  {
    std::lock_guard lock(_mutex);
    _jobs.push_back(std::move(job));
  }
  _wake.notify_all();
}

void AdSdk::Work() {
  std::unique_lock lock(_mutex);
  while (!_stop) {
    Job job;
    if ((_pacing == Pacing::FreeRunning || _window) && TakeJob(job)) {
      lock.unlock();
      Run(job);
      job = Job{};  // drop the object outside the lock
      lock.lock();
      continue;
    }
    if (_window) {
      _window = false;
      _settled.notify_all();
    }
    _wake.wait(lock);
  }
}

void AdSdk::WorkInline() {
  _workingInline = true;
  for (Job job;; job = Job{}) {
    {
      std::lock_guard lock(_mutex);
      if (!TakeJob(job)) break;
    }
    Run(job);
  }
  _workingInline = false;
}

bool AdSdk::WorkDue() const {
  if (!_jobs.empty()) return true;
  for (const Job& timer : _timers)
    if (timer.due <= _clock.time) return true;
  return false;
}

bool AdSdk::TakeJob(Job& job) {
  if (!_jobs.empty()) {
    job = std::move(_jobs.front());
    _jobs.pop_front();
    return true;
  }
  // The earliest due timer; of equal ones the first set.
  auto due = std::min_element(_timers.begin(), _timers.end(), [](const Job& a, const Job& b) { return a.due < b.due; });
  if (due == _timers.end() || due->due > _clock.time) return false;
  job = std::move(*due);
  _timers.erase(due);
  return true;
}

void AdSdk::Run(Job& job) {
  using K = Job::Kind;
  switch (job.kind) {
    case K::Load: {
      std::lock_guard lock(_mutex);
      _timers.push_back(Job{K::LoadDone, job.ad, _clock.time + _behaviour.loadSeconds, ++_loads});
      break;
    }
    case K::LoadDone:
      if (job.ad->Destroyed()) break;
      if (job.ad->UnitId().empty()) {
        job.ad->ReportFailedToLoad(AdError{"No ad unit id"});
      } else if (_behaviour.Fills(job.loadNumber)) {
        {
          std::lock_guard lock(_mutex);
          _ready.push_back(job.ad);
        }
        job.ad->ReportLoaded();
      } else {
        job.ad->ReportFailedToLoad(AdError{"No fill"});
      }
      break;
    case K::Show: {
      const char* failure = nullptr;
      AdVideo video;
      {
        std::lock_guard lock(_mutex);
        auto ready = std::find_if(_ready.begin(), _ready.end(),
                                  [&](const std::weak_ptr<RewardedAd>& w) { return w.lock() == job.ad; });
        if (_showing)
          failure = "Another video is on screen";
        else if (ready == _ready.end())
          failure = "The video is not loaded";
        else if (_behaviour.showFails)
          failure = "The video could not be played";
        if (ready != _ready.end()) _ready.erase(ready);  // a video is shown once
        if (!failure) {
          _showing = job.ad;
          _rewardReported = false;
          video = AdVideo{job.ad->Number(), _clock.time, _behaviour.videoSeconds};
          _timers.push_back(Job{K::Countdown, job.ad, _clock.time + _behaviour.videoSeconds});
        }
      }
      if (failure) {
        job.ad->ReportFailedToShow(AdError{failure});
        break;
      }
      ToFrameLoop([this, video] {
        if (_screen) _screen->Open(video);
      });
      break;
    }
    case K::Countdown: {
      {
        std::lock_guard lock(_mutex);
        if (_showing != job.ad || _rewardReported) break;
        _rewardReported = true;
      }
      job.ad->ReportRewarded(AdReward{});
      break;
    }
    case K::Close: {
      std::shared_ptr<RewardedAd> closed;
      {
        std::lock_guard lock(_mutex);
        closed = std::move(_showing);
        _showing = nullptr;
        std::erase_if(_timers, [](const Job& j) { return j.kind == K::Countdown; });
      }
      if (!closed) break;
      closed->ReportDismissed();
      // Focus comes back after the report, as when a phone's video activity closes.
      ToFrameLoop([this] {
        if (_screen) _screen->Close();
      });
      break;
    }
  }
}

}  // namespace platform::ads
