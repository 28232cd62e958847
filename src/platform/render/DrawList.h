#pragma once
#include <memory>
#include <vector>

#include "platform/render/SoftwareTarget.h"

namespace platform {

class BandPool;

// The frame's direct draws, kept in the order they were made and played into the target in
// horizontal bands of rows, each band by one thread: a band plays, in order, every draw that
// touches its rows, so each pixel sees the same draws in the same order as if they were played
// one by one, and comes out the same. With one thread every draw is played at once, as it comes.
class DrawList {
 public:
  DrawList(const SoftwareTarget& target, int threads);
  ~DrawList();  // plays what is held
  DrawList(const DrawList&) = delete;
  DrawList& operator=(const DrawList&) = delete;

  // How many threads play (the one that draws the frame among them); what is held is played first.
  void SetThreads(int threads);
  int Threads() const;
  // MOODCUT_DRAW_THREADS when set (1 to 64), otherwise the processor's threads, at most 8.
  static int DefaultThreads();

  void Add(TargetDraw draw);
  // Every draw held, into the target; then the list is empty.
  void Play();
  bool Empty() const { return _draws.empty(); }

 private:
  const SoftwareTarget& _target;
  std::vector<TargetDraw> _draws;
  std::unique_ptr<BandPool> _pool;  // null: one thread
};

}  // namespace platform
