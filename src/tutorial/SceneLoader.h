#pragma once
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"

namespace platform {
class Canvas;
class Image;
}  // namespace platform

// Chooses between the tutorial and the game and loads it behind the loading screen, whose bar
// shows the load's progress. The tutorial is shown until it has been passed once.
class SceneLoader : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<SceneLoader>& t);

  static constexpr const char* TUTORIAL_PREFS = "tutorial_passed";
  static constexpr float LOAD_DELAY = 0.5f;  // scaled seconds of loading screen before the load begins

  // The game once the tutorial has been passed, the tutorial before.
  void LoadScene();
  // Stores the tutorial as passed (on disk at once) and loads the game.
  void LoadGameAfterTutorial();

  // The scene being loaded, -1 before any.
  int loadingIndex() const { return _loadingIndex; }

 private:
  // One load per loader: the scene that goes with it takes the loader along.
  void StartLoading(int index);
  platform::FrameTask Loader(int index);

  int _tutorialId = 1;
  int _gameId = 2;
  platform::Canvas* _canvas = nullptr;
  platform::Image* _fill = nullptr;
  int _loadingIndex = -1;
};
