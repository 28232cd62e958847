#pragma once
#include <vector>

#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "platform/core/EventChannel.h"
#include "run/CanvasState.h"

// The one holder of the game scene's screen state. It starts runs, moves to Over when a run is
// lost and back to Menu when a panel closes; the canvases follow its onState.
class UI : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<UI>& t);

  static inline platform::EventChannel<> onGameStart{"UI.onGameStart"};
  static inline platform::EventChannel<CanvasState> onState{"UI.onState"};

  CanvasState currentState = CanvasState::Menu;

  // Bound in content to the controls that start a run.
  void StartGame();

  void Awake() override;
  void Start() override;

 private:
  void SetState(CanvasState state);
  void SetMenu();
  void SetGameOver();

  std::vector<platform::SceneObject*> _canvases;
};
