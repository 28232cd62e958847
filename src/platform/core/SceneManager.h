#pragma once
#include <functional>
#include <memory>

namespace platform {

class World;

// The progress of one asynchronous scene load, as the game sees it.
struct SceneLoad {
  int index = -1;
  float progress = 0.0f;  // 0 when asked for, 0.9 once the new scene is ready to switch, 1 when done
  bool isDone = false;
};

// Loads scenes by index. The host installs the builder that turns an index into objects (from
// content); a load asked for during a frame happens over the following frames, so the frame
// that asked finishes in the old scene.
class SceneManager {
 public:
  using Builder = std::function<void(int index, World& world)>;
  // Gets a scene ready ahead of its build without running anything of it (its pictures decoded).
  using Preparer = std::function<void(int index)>;

  static void Install(Builder builder, int sceneCount, Preparer preparer = nullptr);
  static int SceneCount();
  static int ActiveSceneIndex();

  // Replaces the loaded scene now (start-up, tests).
  static void LoadScene(int index);
  // Asks for a load; returns the progress the caller may watch. An index outside the scene
  // list gives a load that is done at once and changes nothing, with a log line.
  static std::shared_ptr<SceneLoad> LoadSceneAsync(int index);
  // Says that the scene will be asked for soon (a loading screen opens), so that what can be
  // done ahead is done while the screen shows; a load asked for prepares its scene too.
  static void Prepare(int index);
  // Advances a pending load; the host calls it at the start of every frame.
  static void Tick(World& world);
  static void Reset();
};

}  // namespace platform
