/*
 * Finds the object a pointer hits by walking the canvases from the last drawn to the first and
 * stopping at the first one with a hit. Group and mask are tested before the object's own
 * rectangle.
 */
#include "platform/ui/UiRaycast.h"

#include "platform/core/World.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/Graphic.h"

namespace platform {

namespace {
bool TakesHit(const SceneObject& object, const UiVisit& at, Vec2 point) {
  if (!at.group.blocksRaycasts) return false;
  if (at.clip && !at.clip->Contains(point)) return false;
  for (const auto& component : object.components())
    if (const auto* graphic = dynamic_cast<const Graphic*>(component.get()))
      if (graphic->enabled() && graphic->raycastTarget) return at.node.ContainsCanvasPoint(point);
  return false;
}
}  // namespace

SceneObject* Raycast(const World& world, Vec2 canvasPoint) {
  const std::vector<Canvas*> canvases = Canvas::InDrawOrder(world);
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    SceneObject* top = nullptr;
    WalkCanvas((*it)->gameObject(), [&](SceneObject& object, const UiVisit& at) {
      // A later visit replaces an earlier hit, so the last taker in the walk wins.
      if (TakesHit(object, at, canvasPoint)) top = &object;
    });
    if (top) return top;
  }
  return nullptr;
}

}  // namespace platform
