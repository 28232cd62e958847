/*
 * Turns pointer positions into down, drag and click callbacks, keeping one entry per pointer in
 * _presses from its down to its up. The down fixes the click and drag targets; moves refresh the
 * hit and may start a drag, and the up compares the handler then under the pointer with the stored
 * click target. Callbacks can change the scene or call back into this class, so they receive a
 * copy of the event, and stored targets are checked with Alive before later use.
 */
#include "platform/ui/EventSystem.h"

#include <cmath>
#include <vector>

#include "platform/core/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiRaycast.h"

namespace platform {

namespace {

bool IsHandler(const Component& component, PointerKind kind) {
  return component.isActiveAndEnabled() && PointerHandlers::Handles(component, kind);
}

// Calls `handle` on every handler of that kind on the object. The list is taken first: a
// handler may add components.
template <class Handle>
void Deliver(SceneObject* object, PointerKind kind, Handle&& handle) {
  if (!object) return;
  std::vector<Component*> handlers;
  for (const auto& component : object->components())
    if (IsHandler(*component, kind)) handlers.push_back(component.get());
  // The state is tested again because an earlier handler in the list may have switched this one
  // off.
  for (Component* handler : handlers)
    if (handler->isActiveAndEnabled()) handle(*handler);
}

float Distance(Vec2 p, Vec2 q) { return std::hypot(p.x - q.x, p.y - q.y); }

}  // namespace

SceneObject* FindPointerHandler(SceneObject* hit, PointerKind kind) {
  for (SceneObject* object = hit; object; object = object->parent())
    for (const auto& component : object->components())
      if (IsHandler(*component, kind)) return object;
  return nullptr;
}

SceneObject* EventSystem::Raycast(Vec2 canvasPoint) const { return platform::Raycast(_world, canvasPoint); }

// Searches the world's trees by address and reads the object only once it is found, since a stored
// pointer may outlive its object.
bool EventSystem::Alive(const SceneObject* object) const {
  if (!object) return false;
  bool found = false;
  for (SceneObject* root : _world.Roots())
    if (!found) root->ForEachInTree([&](SceneObject& o) { found = found || &o == object; });
  return found && object->activeInHierarchy();
}

void EventSystem::PointerDown(int pointerId, Vec2 canvasPoint) {
  // With multi-touch off, a new finger is dropped while another is held, but a repeated down of
  // the held finger still passes and restarts its press.
  if (!multiTouchEnabled && !_presses.empty() && !_presses.contains(pointerId)) return;
  if (auto old = _presses.find(pointerId); old != _presses.end()) {
    // A second down without an up: the first press ends without a click.
    EndDrag(old->second);
    _presses.erase(old);
  }
  Press press;
  press.event.pointerId = pointerId;
  press.event.position = press.event.pressPosition = canvasPoint;
  press.event.hit = Raycast(canvasPoint);

  SceneObject* downTarget = FindPointerHandler(press.event.hit, PointerKind::Down);
  press.clickTarget = FindPointerHandler(press.event.hit, PointerKind::Click);
  press.dragTarget = FindPointerHandler(press.event.hit, PointerKind::Drag);
  // The click handler stands in when nothing takes the down. The field is filled even if a
  // non-interactable group withholds the down callback.
  press.event.pressed = downTarget ? downTarget : press.clickTarget;
  Press& stored = _presses[pointerId] = press;

  if (downTarget && CanvasGroup::EffectiveInteractable(*downTarget)) {
    const PointerEvent event = stored.event;
    Deliver(downTarget, PointerKind::Down, [&](Component& c) { c.OnPointerDown(event); });
  }
}

void EventSystem::Move(int pointerId, Vec2 canvasPoint) {
  Press& press = _presses.at(pointerId);
  // Must come before the position is overwritten, or the delta would be zero.
  press.event.delta = canvasPoint - press.event.position;
  press.event.position = canvasPoint;
  press.event.hit = Raycast(canvasPoint);
  // Measured from the press point and not from the last move, so slow steps add up. From (0, 0),
  // reaching (6, 8) is exactly 10 and starts nothing, while (6, 9) is about 10.8 and starts the
  // drag.
  const bool beginsDrag =
      !press.dragging && press.dragTarget && Distance(canvasPoint, press.event.pressPosition) > DRAG_THRESHOLD;
  if (beginsDrag) {
    if (!Alive(press.dragTarget)) {
      press.dragTarget = nullptr;
      return;
    }
    press.dragging = true;
    press.event.dragged = press.dragTarget;
    const PointerEvent event = press.event;
    Deliver(press.dragTarget, PointerKind::Drag, [&](Component& c) { c.OnBeginDrag(event); });
  }
  // A handler may have ended this press meanwhile.
  auto it = _presses.find(pointerId);
  if (it == _presses.end() || !it->second.dragging || !Alive(it->second.dragTarget)) return;
  const PointerEvent event = it->second.event;
  Deliver(it->second.dragTarget, PointerKind::Drag, [&](Component& c) { c.OnDrag(event); });
}

void EventSystem::PointerMove(int pointerId, Vec2 canvasPoint) {
  auto it = _presses.find(pointerId);
  if (it == _presses.end() || it->second.event.position == canvasPoint) return;
  Move(pointerId, canvasPoint);
}

void EventSystem::EndDrag(Press& press) {
  if (!press.dragging) return;
  // Cleared before the callback, so a handler that calls back into this class does not end the
  // same drag twice.
  press.dragging = false;
  if (!Alive(press.dragTarget)) return;
  const PointerEvent event = press.event;
  Deliver(press.dragTarget, PointerKind::Drag, [&](Component& c) { c.OnEndDrag(event); });
}

void EventSystem::PointerUp(int pointerId, Vec2 canvasPoint) {
  auto it = _presses.find(pointerId);
  if (it == _presses.end()) return;
  if (it->second.event.position != canvasPoint) {
    // A release at a new position counts as a last move, which may itself begin a drag and so rule
    // out the click.
    Move(pointerId, canvasPoint);
    it = _presses.find(pointerId);
    if (it == _presses.end()) return;  // a drag handler ended the press
  } else {
    it->second.event.hit = Raycast(canvasPoint);  // the UI may have changed since the last move
  }
  // Handlers may press or release other pointers; work on a copy of this press.
  Press press = it->second;
  _presses.erase(it);

  // Handlers are compared, not hits, so a pointer that slides from one child of a button to
  // another still clicks it.
  const bool clicked = !press.dragging && press.clickTarget &&
                       FindPointerHandler(press.event.hit, PointerKind::Click) == press.clickTarget &&
                       Alive(press.clickTarget) && CanvasGroup::EffectiveInteractable(*press.clickTarget);
  if (clicked) {
    const PointerEvent event = press.event;
    Deliver(press.clickTarget, PointerKind::Click, [&](Component& c) { c.OnPointerClick(event); });
  }
  EndDrag(press);
}

void EventSystem::CancelAll() {
  std::map<int, Press> presses;
  // Emptying the member first lets drag-end handlers start new presses without disturbing this
  // loop.
  presses.swap(_presses);
  for (auto& [id, press] : presses) EndDrag(press);
}

}  // namespace platform
