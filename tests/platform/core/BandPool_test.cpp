#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/core/BandPool.h"

using namespace platform;

namespace {

// Every part of every job runs once, and all of it before Run returns, however many threads and
// parts; jobs follow each other closely (threads still spinning), after a pause (asleep), and
// announced (threads woken to wait for them).
TEST(BandPool, RunsEveryPartOnceBeforeItReturns) {
  for (int threads : {1, 2, 5}) {
    BandPool pool(threads);
    EXPECT_EQ(pool.Threads(), threads);
    for (int round = 0; round < 200; ++round) {
      const int parts = round % 13;
      std::vector<std::atomic<int>> runs(static_cast<size_t>(parts));
      if (round % 3 == 0) pool.Expect();
      pool.Run(parts, [&](int part) { runs[static_cast<size_t>(part)].fetch_add(1, std::memory_order_relaxed); });
      for (int part = 0; part < parts; ++part) ASSERT_EQ(runs[static_cast<size_t>(part)].load(), 1) << threads << " threads";
      if (round % 50 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
}

}  // namespace
