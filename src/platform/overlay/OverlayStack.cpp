/*
 * Keeps the open screens in a vector whose back is the top one. Pointer input goes to the top
 * screen alone, while updates and drawing run through them all from the bottom up. A click has two
 * halves: PointerDown stores a control's name, and PointerUp acts on it if the finger is still
 * over that control.
 */
#include "platform/overlay/OverlayStack.h"

#include <algorithm>
#include <utility>

#include "platform/core/Trace.h"
#include "platform/core/World.h"

namespace platform {

OverlayStack::OverlayStack(World& world) : _world(world) {}

void OverlayStack::Open(std::shared_ptr<ModalOverlay> overlay) {
  if (!overlay || std::find(_open.begin(), _open.end(), overlay) != _open.end()) return;
  // A finger already down belongs to the screen now being covered, and its release must not click
  // a control of the same name here.
  _pressed.clear();
  _open.push_back(std::move(overlay));
  if (_open.size() == 1) Focus(false);
}

void OverlayStack::Close(const ModalOverlay* overlay) {
  auto it = std::find_if(_open.begin(), _open.end(), [&](const auto& o) { return o.get() == overlay; });
  if (it == _open.end()) return;
  _open.erase(it);
  _pressed.clear();
  if (_open.empty()) Focus(true);
}

void OverlayStack::Focus(bool focused) {
  if (_focus) {
    _focus(focused);
    return;
  }
  Trace::Platform("focus", nlohmann::json::array({focused}));
  _world.BroadcastApplicationFocus(focused);
}

std::string OverlayStack::ControlAt(Vec2 canvas) const {
  if (_open.empty()) return {};
  const std::vector<ModalOverlay::Control> controls = _open.back()->Controls();
  // The last listed is drawn on top.
  for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
    const SDL_FRect& r = it->rect;
    // Right and bottom edges are excluded, so two controls that share an edge never both claim a
    // point.
    if (canvas.x >= r.x && canvas.x < r.x + r.w && canvas.y >= r.y && canvas.y < r.y + r.h) return it->name;
  }
  return {};
}

void OverlayStack::PointerDown(Vec2 canvas) { _pressed = ControlAt(canvas); }

void OverlayStack::PointerUp(Vec2 canvas) {
  const std::string pressed = std::exchange(_pressed, std::string());
  if (pressed.empty() || ControlAt(canvas) != pressed || _open.empty()) return;
  std::shared_ptr<ModalOverlay> top = _open.back();  // alive even if the click closes it
  top->OnClick(pressed);
}

std::optional<Vec2> OverlayStack::ControlCentre(const std::string& name) const {
  if (_open.empty()) return std::nullopt;
  for (const ModalOverlay::Control& c : _open.back()->Controls())
    if (c.name == name) return Vec2{c.rect.x + c.rect.w / 2, c.rect.y + c.rect.h / 2};
  return std::nullopt;
}

void OverlayStack::Update(double now) {
  // If an update opens or closes a screen, _open changes under the loop; the copy keeps the
  // iteration valid and a screen closed midway alive.
  const std::vector<std::shared_ptr<ModalOverlay>> open = _open;
  for (const auto& o : open) o->Update(now);
}

void OverlayStack::Draw(Renderer& renderer) {
  for (const auto& o : _open) o->Draw(renderer);
}

}  // namespace platform
