#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

// A fork-join pool for one job split into numbered parts: Run hands the parts out to the pool's
// threads and to the calling thread, and returns once every part is done. Between jobs the
// threads spin a moment (the next job of a frame often follows at once), then sleep until the
// next one, or until told one is coming (Expect), so that they are awake when it comes. Run and
// Expect are called from one thread at a time.
class BandPool {
 public:
  // `threads` in all, the caller's included: 1 runs every part on the caller, with no threads.
  explicit BandPool(int threads);
  ~BandPool();
  BandPool(const BandPool&) = delete;
  BandPool& operator=(const BandPool&) = delete;

  int Threads() const { return static_cast<int>(_workers.size()) + 1; }
  // A job is coming soon: the sleeping threads wake and wait for it awake (for a while).
  void Expect();
  // job(0) .. job(parts - 1), each once, in any order and on any of the threads.
  void Run(int parts, const std::function<void(int)>& job);

 private:
  void Work();
  // Takes parts of job `generation` until none is left.
  void TakeParts(std::uint32_t generation, int parts, const std::function<void(int)>* job);

  std::mutex _mutex;
  std::condition_variable _wake;  // the threads: a job or the stop
  std::condition_variable _done;  // the caller: the last part is done
  const std::function<void(int)>* _job = nullptr;
  int _parts = 0;
  std::uint32_t _generation = 0;  // of the job handed out last
  std::uint32_t _alerts = 0;  // Expect calls
  bool _stop = false;
  std::atomic<std::uint32_t> _published{0};  // _generation, for the spinning threads
  std::atomic<std::uint64_t> _ticket{0};     // generation << 32 | the next part to take
  std::atomic<int> _unfinished{0};           // parts of the current job not yet done
  std::vector<std::thread> _workers;          // last: started when everything they use is ready
};

}  // namespace platform
