#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class ServicesStore;

// The game-services client's writer: a thread that runs the store's writes one after another, in
// the order they were handed over, and keeps each outcome for the frame loop to collect.
// Destroying it finishes every write handed over first, so a quit loses none of them.
class ServicesWriter {
 public:
  using Write = std::function<bool(ServicesStore&)>;
  using Outcome = std::function<void(bool)>;

  explicit ServicesWriter(ServicesStore& store);
  ~ServicesWriter();
  ServicesWriter(const ServicesWriter&) = delete;
  ServicesWriter& operator=(const ServicesWriter&) = delete;

  void Submit(Write write, Outcome outcome);
  // The outcomes of the writes done, in order; with `waitForAll`, after every write handed over.
  std::vector<std::function<void()>> Collect(bool waitForAll);

 private:
  void Run();

  ServicesStore& _store;
  std::mutex _mutex;
  std::condition_variable _wake;  // the thread: a write or the stop
  std::condition_variable _idle;  // the frame loop: every write handed over is done
  struct Job {
    Write write;
    Outcome outcome;
  };
  std::deque<Job> _jobs;
  std::vector<std::function<void()>> _done;
  bool _busy = false;
  bool _stop = false;
  std::thread _thread;  // last: started when everything it uses is ready
};

}  // namespace platform
