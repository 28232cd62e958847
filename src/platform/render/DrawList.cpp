/*
 * With no pool, Add plays a draw into the target at once. With a pool it queues the draw, and Play
 * later replays the whole queue band by band. The queue therefore fills only while a pool exists,
 * and Play relies on this when it uses the pool without a null check.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <thread>

#include "platform/core/BandPool.h"

namespace platform {

namespace {
// Bands per thread: more bands than threads even out the work (sprites gather in some rows).
constexpr int kBandsPerThread = 8;
constexpr int kMostThreads = 64;
constexpr int kDefaultMostThreads = 8;
}  // namespace

DrawList::DrawList(const SoftwareTarget& target, int threads) : _target(target) { SetThreads(threads); }

DrawList::~DrawList() { Play(); }

int DrawList::DefaultThreads() {
#ifdef __EMSCRIPTEN__
  return 1;  // the browser build has no threads
#else
  if (const char* set = std::getenv("MOODCUT_DRAW_THREADS")) {
    char* end = nullptr;
    const long n = std::strtol(set, &end, 10);
    if (end != set && *end == '\0' && n >= 1 && n <= kMostThreads) return static_cast<int>(n);
  }
  return static_cast<int>(std::clamp<unsigned>(std::thread::hardware_concurrency(), 1u, kDefaultMostThreads));
#endif
}

void DrawList::SetThreads(int threads) {
  threads = std::clamp(threads, 1, kMostThreads);
  if (threads == Threads()) return;
  // This must run before the pool changes: going down to one thread leaves no pool to play what is
  // still queued.
  Play();
  _pool = threads > 1 ? std::make_unique<BandPool>(threads) : nullptr;
}

int DrawList::Threads() const { return _pool ? _pool->Threads() : 1; }

void DrawList::Add(TargetDraw draw) {
  if (!_pool) {
    _target.Play(draw);
    return;
  }
  if (_draws.empty()) _pool->Expect();  // the threads are awake by the time the frame is played
  _draws.push_back(std::move(draw));
}

void DrawList::Play() {
  if (_draws.empty()) return;
  const int height = _target.Surface()->h;
  // Never more bands than rows, so no band is empty.
  const int bands = std::min(height, _pool->Threads() * kBandsPerThread);
  const std::function<void(int)> band = [&](int i) {
    // One band's bottom is the next one's top, so no row is missed or played twice: 1080 rows in
    // 64 bands give 0-16, 16-33, 33-50.
    const int top = static_cast<int>(static_cast<long long>(height) * i / bands);
    const int bottom = static_cast<int>(static_cast<long long>(height) * (i + 1) / bands);
    for (const TargetDraw& draw : _draws) _target.Play(draw, top, bottom);
  };
  _pool->Run(bands, band);
  _draws.clear();
}

}  // namespace platform
