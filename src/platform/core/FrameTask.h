#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace platform {

class Component;

// What a suspended task waits for.
struct TaskWait {
  enum class Kind { Frame, Seconds, Until } kind = Kind::Frame;
  long long afterFrame = 0;   // never resumes in the frame it suspended in
  double untilTime = 0.0;     // scaled time, for Seconds
  std::function<bool()> condition;  // for Until
};

// A resumable routine owned by a component: `co_await NextFrame()`, `co_await WaitForSeconds(s)`
// (scaled time) or `co_await WaitUntil(predicate)`. Started with Component::StartTask.
class FrameTask {
 public:
  struct promise_type {
    TaskWait wait;
    FrameTask get_return_object() { return FrameTask(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  FrameTask() = default;
  explicit FrameTask(Handle handle) : _handle(handle) {}
  FrameTask(FrameTask&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  FrameTask& operator=(FrameTask&& other) noexcept {
    if (this != &other) {
      if (_handle) _handle.destroy();
      _handle = std::exchange(other._handle, {});
    }
    return *this;
  }
  FrameTask(const FrameTask&) = delete;
  FrameTask& operator=(const FrameTask&) = delete;
  ~FrameTask() {
    if (_handle) _handle.destroy();
  }

  // Hands the coroutine to its scheduler.
  Handle Release() { return std::exchange(_handle, {}); }

 private:
  Handle _handle;
};

namespace task_detail {
long long CurrentFrame();
double CurrentScaledTime();
}  // namespace task_detail

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(FrameTask::Handle h) const {
    h.promise().wait = TaskWait{TaskWait::Kind::Frame, task_detail::CurrentFrame(), 0.0, {}};
  }
  void await_resume() const noexcept {}
};

struct WaitForSeconds {
  // A constructor, so that WaitForSeconds(x) builds on compilers without aggregate parentheses.
  explicit WaitForSeconds(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(FrameTask::Handle h) const {
    h.promise().wait = TaskWait{TaskWait::Kind::Seconds, task_detail::CurrentFrame(),
                                task_detail::CurrentScaledTime() + seconds, {}};
  }
  void await_resume() const noexcept {}
};

struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(FrameTask::Handle h) {
    h.promise().wait = TaskWait{TaskWait::Kind::Until, task_detail::CurrentFrame(), 0.0, std::move(condition)};
  }
  void await_resume() const noexcept {}
};

}  // namespace platform
