/*
 * Folds the enabled canvas groups of an object into the state inherited from its parent, one
 * object at a time from the root down. A walk that already holds the parent's state takes a single
 * step with Apply, while Effective rebuilds the whole chain for one object.
 */
#include "platform/ui/CanvasGroup.h"

#include <vector>

#include "platform/core/SceneObject.h"

namespace platform {

MOODCUT_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& t) {
  t.Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

namespace {
template <class F>
void ForEachEnabledGroup(const SceneObject& object, F&& visit) {
  for (const auto& component : object.components())
    if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get()); group && group->enabled()) visit(*group);
}
}  // namespace

GroupState CanvasGroup::Apply(const GroupState& inherited, const SceneObject& object) {
  GroupState state = inherited;
  // The reset gets its own pass so that component order does not matter: with inherited alpha 0.5
  // and groups of 0.8 and 0.5, the second ignoring parents, the result is 0.4.
  ForEachEnabledGroup(object, [&](const CanvasGroup& group) {
    if (group.ignoreParentGroups) state = GroupState{};
  });
  ForEachEnabledGroup(object, [&](const CanvasGroup& group) {
    state.alpha *= group.alpha;
    state.interactable = state.interactable && group.interactable;
    state.blocksRaycasts = state.blocksRaycasts && group.blocksRaycasts;
  });
  return state;
}

GroupState CanvasGroup::Effective(const SceneObject& object) {
  std::vector<const SceneObject*> chain;
  for (const SceneObject* o = &object; o; o = o->parent()) chain.push_back(o);
  GroupState state;
  // Root first, because a group that ignores its parents must discard only what lies above it.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) state = Apply(state, **it);
  return state;
}

}  // namespace platform
