#include "services/ConsentChecker.h"

#include "platform/core/SceneObject.h"
#include "platform/device/Application.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Animation.h"
#include "ui/SpawnerPrefs.h"

namespace Quorvel::Mobile {

MOODCUT_COMPONENT(ConsentChecker);

void ConsentChecker::Describe(platform::TypeBuilder<ConsentChecker>& t) {
  t.Field("_animation", &ConsentChecker::_animation).Field("_disappearClip", &ConsentChecker::_disappearClip);
  t.Method("Accept", &ConsentChecker::Accept).Method("Decline", &ConsentChecker::Decline);
}

void ConsentChecker::Awake() { _spawnerPrefs = gameObject().GetComponentInParent<SpawnerPrefs>(); }

// One acceptance only: a second press while the window closes would run the next step twice.
void ConsentChecker::Accept() {
  if (_accepting) return;
  _accepting = true;
  StartTask(OnAccept());
}

void ConsentChecker::Decline() { platform::Application::Quit(); }

platform::FrameTask ConsentChecker::OnAccept() {
  platform::PrefsStore::SetInt(PLAYER_PREFS, 1);
  platform::PrefsStore::Save();
  if (_animation) _animation->Play(CLIP_DISAPPAER);
  co_await platform::WaitForSeconds(_disappearClip ? _disappearClip->length : 0.0f);
  // A window its gate spawns is laid under the gate only after it was created.
  if (!_spawnerPrefs) _spawnerPrefs = gameObject().GetComponentInParent<SpawnerPrefs>();
  if (_spawnerPrefs) _spawnerPrefs->InvokeOnCreated();
}

}  // namespace Quorvel::Mobile
