// The drawing's own threads under ThreadSanitizer (see CMakeLists.txt here): the band pool that
// plays a frame's draws, and the picture worker that decodes ahead while the frame loop's thread
// goes on setting up SDL. Any data race fails the run.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/BandPool.h"
#include "platform/render/PictureStore.h"
#include "platform/render/PixelImage.h"

using namespace platform;

namespace {

TEST(DrawingThreads, EveryPartOfEveryJobRunsOnceWhileTheThreadsSpinSleepAndAreWoken) {
  BandPool pool(4);
  std::vector<int> hits(64);
  for (int job = 0; job < 300; ++job) {
    const int parts = 1 + job % 64;
    if (job % 3 == 0) pool.Expect();
    if (job % 50 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(3));  // the threads fall asleep
    pool.Run(parts, [&](int part) { ++hits[static_cast<size_t>(part)]; });  // each part is one thread's
    for (int part = 0; part < 64; ++part) ASSERT_EQ(hits[static_cast<size_t>(part)], part < parts ? 1 : 0);
    std::fill(hits.begin(), hits.end(), 0);
  }
}

// Preload starts its worker from whichever thread asks first (at start-up, the content check's),
// while the frame loop's thread opens the window and sets SDL's hints, which SDL does not guard.
TEST(DrawingThreads, PicturesPreloadedFromAWorkerWhileSdlHintsAreSetDecodeWithoutARace) {
  const std::string faces = std::string(MOODCUT_CONTENT_DIR) + "/sprites/faces/";
  const std::vector<std::string> paths{faces + "angry_01.png", faces + "angry_02.png", faces + "friendly_01.png"};
  for (int round = 0; round < 20; ++round) {
    PictureStore store;
    std::atomic<bool> preloaded{false};
    std::thread asker([&] {
      store.Preload(paths);
      preloaded = true;
    });
    for (int i = 0; !preloaded || i < 200; ++i)  // hints set for the first time, as SDL_Init's are
      SDL_SetHint(("MOODCUT_TEST_HINT_" + std::to_string(round) + "_" + std::to_string(i)).c_str(), "1");
    asker.join();
    // Every picture taken from the worker, none decoded here: SDL shares its pixel formats
    // between surfaces under a lock of its own that ThreadSanitizer cannot see.
    store.Wait();
    for (const std::string& path : paths) {
      const std::shared_ptr<const PixelImage> picture = store.TakePremultiplied(path);
      ASSERT_TRUE(picture) << path;
      EXPECT_GT(picture->width, 0);
    }
  }
}

}  // namespace
