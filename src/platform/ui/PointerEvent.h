#pragma once
#include "platform/core/Math.h"

namespace platform {

class SceneObject;

// One pointer (finger or mouse) at the moment of a pointer callback. Positions are in
// reference-canvas pixels, top-left origin, y down.
struct PointerEvent {
  int pointerId = 0;
  Vec2 position{};
  Vec2 pressPosition{};  // where it went down
  Vec2 delta{};          // movement since the previous event of this pointer
  SceneObject* pressed = nullptr;  // the object that took the press (down or click handler)
  SceneObject* dragged = nullptr;  // the object that takes the drag, once one began
  SceneObject* hit = nullptr;      // the object under the pointer now
};

}  // namespace platform
