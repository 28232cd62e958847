#pragma once
#include "run/CanvasState.h"
#include "platform/content/TypeTable.h"
#include "platform/core/EventChannel.h"
#include "ui/MenuButton.h"

class UI;

// A menu button that asks for a switch to its screen; pressing the button of the screen already
// shown only plays the press.
class MenuElement : public MenuButton {
 public:
  static void Describe(platform::TypeBuilder<MenuElement>& t);

  static inline platform::EventChannel<CanvasState> onSelectMenu{"MenuElement.onSelectMenu"};

  void Awake() override;

 protected:
  void SelecAction() override;

 private:
  CanvasState _canvasState = CanvasState::Menu;
  UI* _ui = nullptr;  // unset: the nearest UI on this object or above it
};
