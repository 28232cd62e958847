#include "tutorial/TutorialSpawner.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "run/Emoji.h"
#include "run/UI.h"
#include "tutorial/TutorialButtonHint.h"
#include "tutorial/TutorialEmoji.h"
#include "ui/ButtonScaler.h"
#include "ui/UIExtensions.h"

MOODCUT_COMPONENT(TutorialSpawner);

void TutorialSpawner::Describe(platform::TypeBuilder<TutorialSpawner>& t) {
  t.Field("_currentEmoji", &TutorialSpawner::_currentEmoji)
      .Field("_emojis", &TutorialSpawner::_emojis)
      .Field("_hints", &TutorialSpawner::_hints);
}

void TutorialSpawner::Awake() {
  for (Emoji* emoji : _emojis)
    if (emoji && emoji->gameObject().activeSelf()) emoji->gameObject().SetActive(false);
  for (int i = 0; i < static_cast<int>(_hints.size()); ++i) SetCard(i, false);
  SetCard(0, true);
  SetCard(static_cast<int>(_hints.size()) - 1, false);
}

// Joined when first enabled and left when destroyed: enabling again cannot double the steps.
void TutorialSpawner::OnEnable() {
  JoinOnce(UI::onGameStart, &TutorialSpawner::StartTutorial);
  JoinOnce(Emoji::onKill, &TutorialSpawner::OnKill);
  JoinOnce(Emoji::onMiss, &TutorialSpawner::ThrowEmoji);
  JoinOnce(TutorialEmoji::onPause, &TutorialSpawner::ShowHint);
  JoinOnce(TutorialButtonHint::onPress, &TutorialSpawner::HideHint);
}

bool TutorialSpawner::isFinished() const { return _currentEmoji >= static_cast<int>(_hints.size()) - 1; }

void TutorialSpawner::StartTutorial() {
  SetCard(0, false);
  ThrowEmoji();
}

void TutorialSpawner::OnKill(Emotion /*emotion*/) { ThrowEmoji(); }

// Every cut and every miss moves the script one step on. Once the end card is up, a stray
// notification (a target still falling) has no step left to move to.
void TutorialSpawner::ThrowEmoji() {
  if (isFinished()) return;
  ++_currentEmoji;
  if (isFinished()) {
    ShowHint();
    return;
  }
  Emoji* emoji = _currentEmoji < static_cast<int>(_emojis.size()) ? _emojis[static_cast<size_t>(_currentEmoji)] : nullptr;
  if (emoji) {
    emoji->SetPosition();
    emoji->Throw();
  }
  HideHint();
  if (!emoji) {
    // Nothing thrown would leave the script waiting for ever: the step is skipped.
    platform::LogLine("tutorial step " + std::to_string(_currentEmoji) + " has no target; skipped");
    ThrowEmoji();
  }
}

void TutorialSpawner::ShowHint() { SetCard(_currentEmoji, true); }
void TutorialSpawner::HideHint() { SetCard(_currentEmoji, false); }

void TutorialSpawner::SetCard(int index, bool shown) {
  if (index < 0 || index >= static_cast<int>(_hints.size()) || !_hints[static_cast<size_t>(index)]) return;
  platform::CanvasGroup& card = *_hints[static_cast<size_t>(index)];
  UIExtensions::CanvasState(card, shown);
  if (auto* pulse = card.gameObject().GetComponentInChildren<ButtonScaler>(true)) pulse->SetEnabled(shown);
}
