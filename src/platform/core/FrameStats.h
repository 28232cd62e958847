#pragma once
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace platform {

// The work time of each frame's phases, one CSV line a frame, for benchmarks (--frame-stats):
//   frame,update_ms,physics_ms,draw_ms,present_ms,drawn_at_ms
// Phases nest (the physics steps run inside the update, presenting inside drawing) and each
// counts only its own time. drawn_at_ms is when the frame's drawing was done and presenting it
// began, from the start of the program (its static initialisation); empty for a frame not shown.
// While no recorder is current, timing a phase costs one test of a pointer.
class FrameStats {
 public:
  enum class Phase { Update, Physics, Draw, Present, Count };

  // Times one phase while it lives.
  class Scope {
   public:
    explicit Scope(Phase phase) : _stats(g_current) {
      if (_stats) _stats->Enter(phase);
    }
    ~Scope() {
      if (_stats) _stats->Leave();
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    FrameStats* _stats;
  };

  // Writes to the file; Ok() says whether it could be opened. Current while it lives.
  explicit FrameStats(const std::filesystem::path& file);
  ~FrameStats();
  FrameStats(const FrameStats&) = delete;
  FrameStats& operator=(const FrameStats&) = delete;
  bool Ok() const { return _file != nullptr; }

  // Ends the frame: writes its line and starts the next one at zero.
  static void FrameDone(long long frame);

 private:
  using Clock = std::chrono::steady_clock;
  void Enter(Phase phase);
  void Leave();
  void Charge(Clock::time_point now);
  void MarkDrawn(Clock::time_point now);

  static FrameStats* g_current;
  std::FILE* _file = nullptr;
  std::vector<Phase> _open;
  Clock::time_point _since;
  double _seconds[static_cast<int>(Phase::Count)] = {};
  double _drawnAt = -1;
};

}  // namespace platform
