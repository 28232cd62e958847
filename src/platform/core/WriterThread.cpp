/*
 * Runs queued writes on one thread and returns each outcome bound to its result, to be called by
 * whoever collects it; _mutex guards the queues and flags both sides share.
 */
#include "platform/core/WriterThread.h"

#include <utility>

namespace platform {

WriterThread::WriterThread() : _thread([this] { Run(); }) {}

WriterThread::~WriterThread() {
  {
    std::lock_guard lock(_mutex);
    _stop = true;
  }
  _wake.notify_one();
  _thread.join();
}

void WriterThread::Submit(Write write, Outcome outcome) {
  {
    std::lock_guard lock(_mutex);
    _jobs.push_back({std::move(write), std::move(outcome)});
  }
  _wake.notify_one();
}

std::vector<std::function<void()>> WriterThread::Collect(bool waitForAll) {
  std::unique_lock lock(_mutex);
  if (waitForAll) _idle.wait(lock, [this] { return _jobs.empty() && !_busy; });
  return std::exchange(_done, {});
}

void WriterThread::Run() {
  std::unique_lock lock(_mutex);
  for (;;) {
    _wake.wait(lock, [this] { return _stop || !_jobs.empty(); });
    if (_jobs.empty()) return;  // stopping, and every write is done
    Job job = std::move(_jobs.front());
    _jobs.pop_front();
    _busy = true;
    // Unlocked so that Submit need not wait for a slow write. _busy tells Collect that a job
    // already taken off _jobs is still running.
    lock.unlock();
    const bool ok = job.write();
    lock.lock();
    _busy = false;
    _done.push_back([outcome = std::move(job.outcome), ok] { outcome(ok); });
    if (_jobs.empty()) _idle.notify_all();
  }
}

}  // namespace platform
