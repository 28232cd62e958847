#include "platform/core/BandPool.h"

#include <chrono>

namespace platform {

namespace {
// How long a thread keeps looking for the next job before it sleeps, and the caller for the
// last part before it sleeps: about the gap between two jobs of one frame.
constexpr auto kSpin = std::chrono::microseconds(50);

// How long a thread told that a job is coming waits for it awake.
constexpr auto kComingSpin = std::chrono::microseconds(2000);

template <typename Ready>
bool SpinFor(std::chrono::microseconds spin, Ready ready) {
  const auto until = std::chrono::steady_clock::now() + spin;
  while (!ready()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::yield();  // a machine with every core busy runs something else meanwhile
  }
  return true;
}
}  // namespace

BandPool::BandPool(int threads) {
  for (int i = 1; i < threads; ++i) _workers.emplace_back([this] { Work(); });
}

BandPool::~BandPool() {
  {
    std::lock_guard lock(_mutex);
    _stop = true;
  }
  _wake.notify_all();
  for (std::thread& worker : _workers) worker.join();
}

void BandPool::Run(int parts, const std::function<void(int)>& job) {
  if (parts <= 0) return;
  if (_workers.empty()) {
    for (int part = 0; part < parts; ++part) job(part);
    return;
  }
  std::uint32_t generation = 0;
  {
    std::lock_guard lock(_mutex);
    generation = ++_generation;
    _job = &job;
    _parts = parts;
    _unfinished.store(parts, std::memory_order_relaxed);
    _ticket.store(std::uint64_t{generation} << 32, std::memory_order_relaxed);
    _published.store(generation, std::memory_order_release);
  }
  _wake.notify_all();
  TakeParts(generation, parts, &job);
  const auto finished = [this] { return _unfinished.load(std::memory_order_acquire) == 0; };
  if (SpinFor(kSpin, finished)) return;
  std::unique_lock lock(_mutex);
  _done.wait(lock, finished);
}

void BandPool::TakeParts(std::uint32_t generation, int parts, const std::function<void(int)>* job) {
  for (;;) {
    // A thread that saw an earlier job must not take a part of this one: the generation and
    // the part are taken together.
    std::uint64_t ticket = _ticket.load(std::memory_order_acquire);
    do {
      if (static_cast<std::uint32_t>(ticket >> 32) != generation ||
          static_cast<std::uint32_t>(ticket) >= static_cast<std::uint32_t>(parts))
        return;
    } while (!_ticket.compare_exchange_weak(ticket, ticket + 1, std::memory_order_acq_rel));
    (*job)(static_cast<int>(static_cast<std::uint32_t>(ticket)));
    if (_unfinished.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      std::lock_guard lock(_mutex);  // the caller checks under the lock before it sleeps
      _done.notify_all();
    }
  }
}

void BandPool::Expect() {
  if (_workers.empty()) return;
  {
    std::lock_guard lock(_mutex);
    ++_alerts;
  }
  _wake.notify_all();
}

void BandPool::Work() {
  std::uint32_t seen = 0, alerted = 0;
  for (;;) {
    SpinFor(kSpin, [&] { return _published.load(std::memory_order_acquire) != seen; });
    const std::function<void(int)>* job = nullptr;
    int parts = 0;
    {
      std::unique_lock lock(_mutex);
      _wake.wait(lock, [&] { return _stop || _generation != seen || _alerts != alerted; });
      if (_stop) return;
      if (_generation == seen) {  // only told a job is coming: wait for it awake
        alerted = _alerts;
        lock.unlock();
        SpinFor(kComingSpin, [&] { return _published.load(std::memory_order_acquire) != seen; });
        continue;
      }
      seen = _generation;
      job = _job;
      parts = _parts;
    }
    TakeParts(seen, parts, job);  // the job may be over already: then no part is left to take
  }
}

}  // namespace platform
