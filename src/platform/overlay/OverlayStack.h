#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/overlay/ModalOverlay.h"

namespace platform {

class Renderer;
class World;

// The modal platform screens that are up, bottom to top (see ModalOverlay for what being up
// means). A service of the world: world.Service<OverlayStack>(). Frame loop only.
class OverlayStack {
 public:
  explicit OverlayStack(World& world);

  // Puts the screen on top; the first one takes the game's focus. Opening one already up does nothing.
  void Open(std::shared_ptr<ModalOverlay> overlay);
  // Takes the screen away; the last one gives the focus back. Closing one not up does nothing.
  void Close(const ModalOverlay* overlay);

  bool Any() const { return !_open.empty(); }
  ModalOverlay* Top() const { return _open.empty() ? nullptr : _open.back().get(); }

  // How a focus change reaches the game (the host's input, which also traces it and cancels held
  // fingers); by default it is traced and goes straight to the world's components.
  void SetFocusHandler(std::function<void(bool focused)> handler) { _focus = std::move(handler); }

  // The host's side: pointer input while a screen is up, the frame's update and drawing.
  void PointerDown(Vec2 canvas);
  void PointerUp(Vec2 canvas);
  // The canvas centre of the top screen's control of that name, if it has one.
  std::optional<Vec2> ControlCentre(const std::string& name) const;
  void Update(double now);
  void Draw(Renderer& renderer);

 private:
  // The top screen's control under the point; empty when none.
  std::string ControlAt(Vec2 canvas) const;
  void Focus(bool focused);

  World& _world;
  std::vector<std::shared_ptr<ModalOverlay>> _open;
  std::function<void(bool)> _focus;
  std::string _pressed;  // the control under the finger that went down, if any
};

}  // namespace platform
