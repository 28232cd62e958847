/*
 * Tells whether a pointer at the centre of an object's rectangle would reach it, and if not, gives
 * the first reason found. The state tests come before the raycast, so a hidden object is reported
 * as hidden and not as covered. The lookup by name applies the same check to active objects of
 * that name until one passes.
 */
#include "platform/ui/Pressable.h"

#include <optional>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRaycast.h"

namespace platform {

PressCheck CheckPressable(const World& world, const SceneObject& object) {
  PressCheck check;
  const RectTransform* rect = object.GetComponent<RectTransform>();
  if (!rect) {
    check.problem = "not a UI object";
    return check;
  }
  const SDL_FRect r = rect->CanvasRect();
  // Set before the other tests, so their failures carry it too. A rectangle at (100, 200) sized 60
  // x 40 gives (130, 220).
  check.centre = Vec2{r.x + r.w / 2, r.y + r.h / 2};
  if (!object.activeInHierarchy()) {
    check.problem = "not active";
  } else if (Canvas::CoverOf(object) != Canvas::Cover::Shown) {
    check.problem = "its screen is hidden";
  } else if (!CanvasGroup::EffectiveBlocksRaycasts(object)) {
    check.problem = "its group lets pointer hits through";
  } else {
    const SceneObject* hit = Raycast(world, check.centre);
    // A hit on a descendant counts as the object's own, because the walk up from it reaches the
    // object.
    const SceneObject* inside = hit;
    while (inside && inside != &object) inside = inside->parent();
    if (!hit)
      check.problem = "nothing at its centre takes pointer hits";
    else if (!inside)
      check.problem = "covered by " + hit->name + " at its centre";
  }
  return check;
}

PressCheck CheckPressableNamed(const World& world, const std::string& name) {
  // Kept across all roots, so a failure is returned only when no object of that name can be
  // pressed.
  std::optional<PressCheck> first;
  for (SceneObject* root : world.Roots()) {
    std::optional<PressCheck> pressable;
    root->ForEachInTree([&](SceneObject& o) {
      if (pressable || o.name != name || !o.activeInHierarchy()) return;
      PressCheck check = CheckPressable(world, o);
      if (check.pressable())
        pressable = std::move(check);
      else if (!first)
        first = std::move(check);
    });
    if (pressable) return *pressable;
  }
  if (first) return *first;
  PressCheck none;
  none.problem = "no active object of that name";
  return none;
}

}  // namespace platform
