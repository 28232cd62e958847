#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

// A writer: a thread that runs writes that may take longer than a frame (a store's durable
// writes, whose disk sync can; the window's frames handed to the display) one after another, in
// the order they were handed over, and keeps each outcome for the frame loop to collect.
// Destroying it finishes every write handed over first, so a quit loses none of them.
class WriterThread {
 public:
  using Write = std::function<bool()>;
  using Outcome = std::function<void(bool)>;

  WriterThread();
  ~WriterThread();
  WriterThread(const WriterThread&) = delete;
  WriterThread& operator=(const WriterThread&) = delete;

  void Submit(Write write, Outcome outcome);
  // The outcomes of the writes done, in order; with `waitForAll`, after every write handed over.
  std::vector<std::function<void()>> Collect(bool waitForAll);

 private:
  void Run();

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
