/*
 * Writes a CSV row per frame with the time spent in each phase. Enter and Leave keep a stack of
 * open phases and charge the time since the last change to the innermost one; FrameDone writes the
 * totals and resets them.
 */
#include "platform/core/FrameStats.h"

namespace platform {

namespace {
// The start of the program, as near as a static can tell.
const std::chrono::steady_clock::time_point g_programStart = std::chrono::steady_clock::now();
}  // namespace

FrameStats* FrameStats::g_current = nullptr;

FrameStats::FrameStats(const std::filesystem::path& file) : _file(std::fopen(file.string().c_str(), "w")) {
  // With no file g_current is not set, so FrameDone does not write through a null handle.
  if (!_file) return;
  std::fputs("frame,update_ms,physics_ms,draw_ms,present_ms,drawn_at_ms\n", _file);
  g_current = this;
}

FrameStats::~FrameStats() {
  if (g_current == this) g_current = nullptr;
  if (_file) std::fclose(_file);
}

void FrameStats::Charge(Clock::time_point now) {
  // Update entered at 0 ms, Physics entered at 2 and left at 5, Update left at 6: Physics gets 3
  // ms, Update 2 + 1 = 3.
  if (!_open.empty()) _seconds[static_cast<int>(_open.back())] += std::chrono::duration<double>(now - _since).count();
  _since = now;
}

void FrameStats::Enter(Phase phase) {
  const Clock::time_point now = Clock::now();
  Charge(now);
  if (phase == Phase::Present) MarkDrawn(now);  // the drawing is done once it is being shown
  _open.push_back(phase);
}

void FrameStats::Leave() {
  const Clock::time_point now = Clock::now();
  Charge(now);
  if (!_open.empty()) _open.pop_back();
}

void FrameStats::MarkDrawn(Clock::time_point now) {
  // Only the first call in a frame counts; FrameDone sets -1 again.
  if (_drawnAt < 0) _drawnAt = std::chrono::duration<double>(now - g_programStart).count();
}

void FrameStats::FrameDone(long long frame) {
  FrameStats* s = g_current;
  if (!s) return;
  const auto ms = [s](Phase p) { return s->_seconds[static_cast<int>(p)] * 1000.0; };
  std::fprintf(s->_file, "%lld,%.4f,%.4f,%.4f,%.4f,", frame, ms(Phase::Update), ms(Phase::Physics), ms(Phase::Draw),
               ms(Phase::Present));
  if (s->_drawnAt >= 0) std::fprintf(s->_file, "%.3f", s->_drawnAt * 1000.0);
  std::fputc('\n', s->_file);
  for (double& seconds : s->_seconds) seconds = 0;
  s->_drawnAt = -1;
}

}  // namespace platform
