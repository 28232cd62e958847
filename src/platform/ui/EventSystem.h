#pragma once
#include <map>

#include "platform/core/Math.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {

class SceneObject;
class World;

// Routes pointer input to the UI of one world (World::Service<EventSystem>()). The host feeds
// each finger, and the mouse as finger 0, in reference-canvas pixels.
//
// A press goes to the topmost object that takes pointer hits: OnPointerDown to the first object up
// its parent chain with a down handler. Releasing over the same click handler, without a drag,
// clicks it. Moving further than DRAG_THRESHOLD from the press starts a drag on the first drag
// handler up the chain (OnBeginDrag, then OnDrag per move, OnEndDrag on release), which cancels
// the click. Down and click are withheld from objects under a non-interactable canvas group.
class EventSystem {
 public:
  static constexpr float DRAG_THRESHOLD = 10.0f;  // canvas pixels
  // Off: only the first finger down counts until it is up.
  static inline bool multiTouchEnabled = true;

  explicit EventSystem(World& world) : _world(world) {}

  void PointerDown(int pointerId, Vec2 canvasPoint);
  void PointerMove(int pointerId, Vec2 canvasPoint);
  void PointerUp(int pointerId, Vec2 canvasPoint);
  // Drops every press without clicking (e.g. when the application loses focus); drags end.
  void CancelAll();

  SceneObject* Raycast(Vec2 canvasPoint) const;
  bool IsPressed(int pointerId) const { return _presses.contains(pointerId); }

 private:
  struct Press {
    PointerEvent event;
    SceneObject* clickTarget = nullptr;  // the click handler found at the press
    SceneObject* dragTarget = nullptr;   // the drag handler found at the press
    bool dragging = false;
  };

  void Move(int pointerId, Vec2 canvasPoint);
  void EndDrag(Press& press);
  bool Alive(const SceneObject* object) const;

  World& _world;
  std::map<int, Press> _presses;
};

// The first object from `hit` up through its parents with an enabled handler of that kind.
SceneObject* FindPointerHandler(SceneObject* hit, PointerKind kind);

}  // namespace platform
