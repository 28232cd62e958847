#include "run/UI.h"

#include "platform/core/SceneObject.h"
#include "run/Emoji.h"
#include "run/MenuElement.h"
#include "ui/PanelCloser.h"

MOODCUT_COMPONENT(UI);

void UI::Describe(platform::TypeBuilder<UI>& t) {
  t.Field("currentState", &UI::currentState).Field("_canvases", &UI::_canvases);
  t.Method("StartGame", &UI::StartGame);
}

// UI lives as long as the game scene and never leaves its channels; the runtime drops a
// destroyed component's entries with it.
void UI::Awake() {
  JoinOnce(Emoji::onMiss, &UI::SetGameOver);
  JoinOnce(MenuElement::onSelectMenu, &UI::SetState);
  JoinOnce(PanelCloser::onClose, &UI::SetMenu);
  for (platform::SceneObject* canvas : _canvases)
    if (!canvas->activeSelf()) canvas->SetActive(true);
}

// Every component of the scene has been created and enabled by now, so the first Menu state
// reaches all of them, the canvases activated above included.
void UI::Start() { SetState(CanvasState::Menu); }

void UI::SetState(CanvasState state) {
  currentState = state;
  onState.Raise(state);
}

void UI::SetMenu() { SetState(CanvasState::Menu); }

void UI::StartGame() {
  SetState(CanvasState::Game);
  onGameStart.Raise();
}

void UI::SetGameOver() { SetState(CanvasState::Over); }
