#pragma once
#include <string>

#include "platform/core/Math.h"

namespace platform {

class SceneObject;
class World;

// Whether a player could press a UI object now: it is active, its canvases are shown, no canvas
// group above it lets pointer hits through, and the topmost thing that takes the hit at its
// centre is the object or one of its children.
struct PressCheck {
  Vec2 centre{};
  std::string problem;  // empty when the object can be pressed
  bool pressable() const { return problem.empty(); }
};

PressCheck CheckPressable(const World& world, const SceneObject& object);

// The same for a control named by a script: of the active objects of that name (several cards
// may each have a button of one name, one of them showing), the first a player could press;
// otherwise the first one's problem, or "no active object of that name".
PressCheck CheckPressableNamed(const World& world, const std::string& name);

}  // namespace platform
