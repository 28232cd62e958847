#pragma once
#include <algorithm>
#include <optional>

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

namespace platform {

// What a walk knows of each object it visits.
struct UiVisit {
  UiNode node;
  GroupState group;              // left by the canvas groups above and on the object
  std::optional<UiRect> clip;    // canvas-space clip of the masks above and on the object
};

inline UiRect Intersect(const UiRect& p, const UiRect& q) {
  const float left = std::max(p.x, q.x), top = std::max(p.y, q.y);
  const float right = std::min(p.x + p.w, q.x + q.w), bottom = std::min(p.y + p.h, q.y + q.h);
  return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

// Visits the active objects of a root canvas in drawing order: depth first, a parent before its
// children, later siblings after earlier ones (so later means on top). A disabled nested canvas
// hides its subtree.
template <class Visit>
void WalkCanvas(SceneObject& root, Visit&& visit) {
  auto walk = [&](auto& self, SceneObject& object, const UiVisit& parent) -> void {
    if (!object.activeSelf()) return;
    if (&object != &root)
      if (const Canvas* nested = object.GetComponent<Canvas>(); nested && !nested->enabled()) return;
    UiVisit here;
    here.node = &object == &root ? RectTransform::NodeOf(root) : RectTransform::ChildNode(parent.node, object);
    here.group = CanvasGroup::Apply(parent.group, object);
    here.clip = parent.clip;
    if (const RectMask* mask = object.GetComponent<RectMask>(); mask && mask->enabled()) {
      const UiRect bounds = here.node.CanvasBounds();
      here.clip = parent.clip ? Intersect(*parent.clip, bounds) : bounds;
    }
    visit(object, static_cast<const UiVisit&>(here));
    for (SceneObject* child : object.children()) self(self, *child, here);
  };
  UiVisit above;
  if (root.parent()) above.group = CanvasGroup::Effective(*root.parent());
  walk(walk, root, above);
}

}  // namespace platform
