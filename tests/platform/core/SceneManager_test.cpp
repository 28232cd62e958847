/*
 * Checks how SceneManager prepares, builds and switches scenes, with callbacks that only count
 * builds and note prepared indexes. LoadSceneAsync prepares a valid scene at once but builds
 * nothing; the first Tick brings the load to 0.9 and the second makes the switch. The handle it
 * returns shows progress and isDone along the way.
 */
#include "platform/core/SceneManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/World.h"
#include "support/TestRuntime.h"

using namespace platform;

namespace {

// A runtime with a small scene list of three: these tests are about the list itself.
class SceneLoading : public ::testing::Test {
 protected:
  platform::RuntimeOptions ThreeScenes() {
    platform::RuntimeOptions options = test_support::CodeRuntimeOptions();
    // Each scene is one object named after its index, such as "Scene 2", so a Find by name tells
    // which scene the world holds.
    options.sceneBuilder = [this](int index, World& w) {
      ++builds;
      w.CreateObject("Scene " + std::to_string(index));
    };
    options.sceneCount = 3;
    options.scenePreparer = [this](int index) { prepared.push_back(index); };
    return options;
  }
  // builds and prepared stand above runtime because the callbacks given to it write to them
  // through this. They must exist before it and outlive it.
  int builds = 0;
  std::vector<int> prepared;
  Runtime runtime{ThreeScenes()};
  World& world = runtime.world();
};

TEST_F(SceneLoading, AScenePreparedAheadOrAskedForIsPreparedBeforeAnythingOfItIsBuilt) {
  SceneManager::Prepare(1);  // a loading screen opening
  SceneManager::Prepare(9);  // not a scene: nothing to prepare
  EXPECT_EQ(prepared, std::vector<int>{1});
  auto load = SceneManager::LoadSceneAsync(2);
  // With three scenes the valid indexes are 0 to 2, so 7 is not prepared, and it does not displace
  // the pending load of scene 2.
  SceneManager::LoadSceneAsync(7);
  EXPECT_EQ(prepared, (std::vector<int>{1, 2}));
  EXPECT_EQ(builds, 0);
  SceneManager::Tick(world);
  SceneManager::Tick(world);
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(builds, 1);
}

TEST_F(SceneLoading, AnAsyncLoadSwitchesOverTwoFramesKeepingWhatIsKept) {
  SceneManager::LoadScene(0);
  SceneObject* kept = world.CreateObject("Kept");
  world.KeepAcrossLoads(kept);

  auto load = SceneManager::LoadSceneAsync(2);
  EXPECT_EQ(load->progress, 0.0f);
  EXPECT_FALSE(load->isDone);
  SceneManager::Tick(world);  // the frame after asking: ready to switch, old scene still there
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  EXPECT_NE(world.Find("Scene 0"), nullptr);
  SceneManager::Tick(world);
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(load->progress, 1.0f);
  EXPECT_EQ(world.Find("Scene 0"), nullptr);
  EXPECT_NE(world.Find("Scene 2"), nullptr);
  EXPECT_EQ(world.Find("Kept"), kept);
  EXPECT_EQ(SceneManager::ActiveSceneIndex(), 2);
  // One build for scene 0 and one for scene 2.
  EXPECT_EQ(builds, 2);
}

TEST_F(SceneLoading, AnIndexOutsideTheListIsDoneAtOnceAndChangesNothing) {
  SceneManager::LoadScene(1);
  auto load = SceneManager::LoadSceneAsync(7);
  // Done from the start, so code that waits for isDone does not wait forever.
  EXPECT_TRUE(load->isDone);
  SceneManager::Tick(world);
  SceneManager::Tick(world);
  EXPECT_EQ(SceneManager::ActiveSceneIndex(), 1);
  EXPECT_EQ(builds, 1);
}

TEST_F(SceneLoading, ALaterRequestReplacesOneThatHasNotSwitchedYetAndBothEndTogether) {
  auto first = SceneManager::LoadSceneAsync(1);
  auto second = SceneManager::LoadSceneAsync(2);
  // Two ticks complete a load; the third would show a second switch if the replaced request were
  // still queued.
  for (int i = 0; i < 3; ++i) SceneManager::Tick(world);
  EXPECT_TRUE(second->isDone);
  EXPECT_TRUE(first->isDone);
  EXPECT_EQ(SceneManager::ActiveSceneIndex(), 2);
  // A single build shows that scene 1 was dropped before it was built, although its handle also
  // ends as done.
  EXPECT_EQ(builds, 1);
}

}  // namespace
