#pragma once
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"

namespace platform {

// What the canvas groups above an object (and on it) leave it: alphas multiply, the flags AND.
struct GroupState {
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};

// Fades and locks a UI subtree. A subtree with blocksRaycasts off is transparent to pointer hits
// (the hit goes to whatever lies below); alpha 0 alone still takes hits. ignoreParentGroups
// starts afresh at this group. A disabled group counts for nothing.
class CanvasGroup final : public Component {
 public:
  static void Describe(TypeBuilder<CanvasGroup>& t);

  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // The state an object gets from its parent's state and its own groups.
  static GroupState Apply(const GroupState& inherited, const SceneObject& object);
  // The state of any object, from all the groups above it.
  static GroupState Effective(const SceneObject& object);
  static float EffectiveAlpha(const SceneObject& object) { return Effective(object).alpha; }
  static bool EffectiveInteractable(const SceneObject& object) { return Effective(object).interactable; }
  static bool EffectiveBlocksRaycasts(const SceneObject& object) { return Effective(object).blocksRaycasts; }
};

}  // namespace platform
