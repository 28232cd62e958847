/*
 * Turns each screen change announced by UI into showing or hiding one object, through its canvas
 * if it has one and otherwise by switching the whole object. Awake looks up the canvas and the
 * pop-in before it joins the channel, because SetState chooses its path by them.
 */
#include "run/CanvasStates.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "run/UI.h"
#include "ui/PopUpScaler.h"

MOODCUT_COMPONENT(CanvasStates);

void CanvasStates::Describe(platform::TypeBuilder<CanvasStates>& t) { t.Field("canvasState", &CanvasStates::canvasState); }

void CanvasStates::Awake() {
  _canvas = gameObject().GetComponent<platform::Canvas>();
  _popUpScaler = gameObject().GetComponent<PopUpScaler>();
  JoinForLife(UI::onState, &CanvasStates::SetState);
}

// An empty list matches no screen, so such an object is hidden at the first state change.
bool CanvasStates::ShownIn(CanvasState state) const {
  return std::find(canvasState.begin(), canvasState.end(), state) != canvasState.end();
}

void CanvasStates::SetState(CanvasState state) {
  if (ShownIn(state)) {
    if (!_canvas) {
      gameObject().SetActive(true);
      return;
    }
    if (!_canvas->isActiveAndEnabled()) _canvas->SetEnabled(true);
    // The pop-in plays on every listed screen, also when the canvas was already showing.
    if (_popUpScaler) _popUpScaler->Scale();
  } else if (!_canvas) {
    gameObject().SetActive(false);
  } else if (_canvas->isActiveAndEnabled()) {
    _canvas->SetEnabled(false);
  }
}
