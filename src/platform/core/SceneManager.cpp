#include "platform/core/SceneManager.h"

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Trace.h"
#include "platform/core/World.h"

namespace platform {

namespace {
SceneManager::Builder g_builder;
SceneManager::Preparer g_preparer;
int g_sceneCount = 0;
int g_active = -1;
std::shared_ptr<SceneLoad> g_pending;
std::vector<std::shared_ptr<SceneLoad>> g_overtaken;  // asked for, then replaced by a later request

void Build(int index, World& world) {
  Trace::Platform("scene load", nlohmann::json::array({index}));
  world.UnloadScene();
  g_active = index;
  world.BeginLoad();
  try {
    g_builder(index, world);
  } catch (...) {
    world.EndLoad();
    throw;
  }
  world.EndLoad();
}
}  // namespace

void SceneManager::Install(Builder builder, int sceneCount, Preparer preparer) {
  g_builder = std::move(builder);
  g_preparer = std::move(preparer);
  g_sceneCount = sceneCount;
}

void SceneManager::Prepare(int index) {
  if (g_preparer && index >= 0 && index < g_sceneCount) g_preparer(index);
}

int SceneManager::SceneCount() { return g_sceneCount; }
int SceneManager::ActiveSceneIndex() { return g_active; }

void SceneManager::LoadScene(int index) {
  if (index < 0 || index >= g_sceneCount || !g_builder) {
    LogLine("no scene with index " + std::to_string(index));
    return;
  }
  Build(index, World::Current());
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(int index) {
  auto load = std::make_shared<SceneLoad>();
  load->index = index;
  if (index < 0 || index >= g_sceneCount || !g_builder) {
    LogLine("no scene with index " + std::to_string(index));
    load->progress = 1.0f;
    load->isDone = true;
    return load;
  }
  // A later request replaces an earlier one that has not switched yet; the earlier one is done
  // when the later one is, so that nobody waits on it for ever.
  if (g_pending) g_overtaken.push_back(g_pending);
  g_pending = load;
  Prepare(index);
  return load;
}

void SceneManager::Tick(World& world) {
  if (!g_pending) return;
  std::shared_ptr<SceneLoad> load = g_pending;
  if (load->progress < 0.9f) {  // first frame: the scene is read and ready to switch
    load->progress = 0.9f;
    return;
  }
  g_pending.reset();
  Build(load->index, world);
  g_overtaken.push_back(load);
  for (const auto& done : g_overtaken) {
    done->progress = 1.0f;
    done->isDone = true;
  }
  g_overtaken.clear();
}

void SceneManager::Reset() {
  g_builder = nullptr;
  g_preparer = nullptr;
  g_sceneCount = 0;
  g_active = -1;
  g_pending.reset();
  g_overtaken.clear();
}

}  // namespace platform
