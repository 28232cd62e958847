/*
 * Builds the callbacks through which the window and the input script reach the game. Each callback
 * looks up its service when it runs, so an event goes by the screens that are up at that moment.
 * The script's target copies the window's callbacks, so both take the same route, and focus
 * changes from the window, the script and the overlay stack meet in Focus. The callbacks hold this
 * object's address, so it must outlive them.
 */
#include "platform/host/GameInput.h"

#include "platform/core/Trace.h"
#include "platform/core/World.h"
#include "platform/device/BackKey.h"
#include "platform/overlay/OverlayStack.h"
#include "platform/device/StatsKey.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Pressable.h"

namespace platform {

FrameOutput::Events GameInput::Events() {
  FrameOutput::Events e;
  // While a platform screen is up, the pointer is its alone.
  e.pointerDown = [this](int finger, Vec2 at) {
    if (OverlayStack& screens = _world.Service<OverlayStack>(); screens.Any())
      screens.PointerDown(at);
    else
      _world.Service<EventSystem>().PointerDown(finger, at);
  };
  e.pointerMove = [this](int finger, Vec2 at) {
    // Moves are dropped while a screen is up; screens are sent only presses and releases.
    if (!_world.Service<OverlayStack>().Any()) _world.Service<EventSystem>().PointerMove(finger, at);
  };
  e.pointerUp = [this](int finger, Vec2 at) {
    if (OverlayStack& screens = _world.Service<OverlayStack>(); screens.Any())
      screens.PointerUp(at);
    else
      _world.Service<EventSystem>().PointerUp(finger, at);
  };
  e.backKey = [] { BackKey::Press(); };
  e.statsKey = [] { StatsKey::Press(); };
  e.focus = [this](bool focused) { Focus(focused); };
  e.quit = [this] { _world.Quit(); };
  return e;
}

// The stats key is not passed on, so a script cannot press it through this target.
InputTarget GameInput::Target() {
  FrameOutput::Events e = Events();
  InputTarget t;
  t.pointerDown = e.pointerDown;
  t.pointerMove = e.pointerMove;
  t.pointerUp = e.pointerUp;
  t.backKey = e.backKey;
  t.focus = e.focus;
  t.quit = e.quit;
  t.clickPoint = [this](const std::string& name) -> InputTarget::ClickPoint {
    // While a platform screen is up only its own controls can be pressed.
    if (OverlayStack& screens = _world.Service<OverlayStack>(); screens.Any()) {
      // A found control comes back with an empty problem text; otherwise the text says why the
      // name cannot be clicked.
      if (std::optional<Vec2> centre = screens.ControlCentre(name)) return {*centre, ""};
      return {{}, screens.Top()->Title() + " is over the game and has no control of that name"};
    }
    const PressCheck check = CheckPressableNamed(_world, name);
    return {check.centre, check.problem};
  };
  return t;
}

GameInput::GameInput(World& world) : _world(world) {
  _world.Service<OverlayStack>().SetFocusHandler([this](bool focused) { Focus(focused); });
}

// Presses are cancelled before the broadcast, so components told of the loss find them already
// gone. Gaining focus cancels nothing.
void GameInput::Focus(bool focused) {
  Trace::Platform("focus", nlohmann::json::array({focused}));
  // A finger held while the game loses the screen (a video starts) must not click afterwards.
  if (!focused) _world.Service<EventSystem>().CancelAll();
  _world.BroadcastApplicationFocus(focused);
}

void GameInput::EndFrame() {
  BackKey::EndFrame();
  StatsKey::EndFrame();
}

}  // namespace platform
