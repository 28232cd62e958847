#include "tutorial/SceneLoader.h"

#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

MOODCUT_COMPONENT(SceneLoader);

void SceneLoader::Describe(platform::TypeBuilder<SceneLoader>& t) {
  t.Field("_tutorialId", &SceneLoader::_tutorialId)
      .Field("_gameId", &SceneLoader::_gameId)
      .Field("_canvas", &SceneLoader::_canvas)
      .Field("_fill", &SceneLoader::_fill);
  t.Method("LoadScene", &SceneLoader::LoadScene).Method("LoadGameAfterTutorial", &SceneLoader::LoadGameAfterTutorial);
}

void SceneLoader::LoadScene() {
  StartLoading(platform::PrefsStore::GetInt(TUTORIAL_PREFS) == 1 ? _gameId : _tutorialId);
}

// The flag is on disk before the game begins to load: quitting during the load still counts.
void SceneLoader::LoadGameAfterTutorial() {
  platform::PrefsStore::SetInt(TUTORIAL_PREFS, 1);
  platform::PrefsStore::Save();
  StartLoading(_gameId);
}

// A second request (a doubled press, a next step run twice) would start a second load racing
// the first; the scene already on its way is the one the player asked for.
void SceneLoader::StartLoading(int index) {
  if (_loadingIndex >= 0) {
    platform::LogLine("already loading scene " + std::to_string(_loadingIndex) + "; the request for scene " +
                      std::to_string(index) + " is dropped");
    return;
  }
  _loadingIndex = index;
  platform::SceneManager::Prepare(index);  // its pictures decode while the loading screen shows
  StartTask(Loader(index));
}

// The bar fills to half the load's progress: it never shows more than half before the new
// scene takes over, and the task ends with this scene.
platform::FrameTask SceneLoader::Loader(int index) {
  if (_fill) _fill->fillAmount = 0.0f;
  if (_canvas) _canvas->SetEnabled(true);
  co_await platform::WaitForSeconds(LOAD_DELAY);
  const std::shared_ptr<platform::SceneLoad> load = platform::SceneManager::LoadSceneAsync(index);
  while (!load->isDone) {
    if (_fill) _fill->fillAmount = 0.5f * load->progress;
    co_await platform::NextFrame();
  }
}
