#pragma once
#include <vector>

#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "run/CanvasState.h"

namespace platform {
class Canvas;
}
class PopUpScaler;

// Shows its object in the screens it lists and hides it in all others, popping it in each time
// one of its screens comes. It listens from creation to destruction, so an object that hid
// itself by deactivating comes back when its screen does.
class CanvasStates : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<CanvasStates>& t);

  std::vector<CanvasState> canvasState;  // the screens this object shows in

  void Awake() override;

 private:
  void SetState(CanvasState state);
  bool ShownIn(CanvasState state) const;

  platform::Canvas* _canvas = nullptr;  // the canvas on this object, if any
  PopUpScaler* _popUpScaler = nullptr;  // the pop-in on this object, if any
};
