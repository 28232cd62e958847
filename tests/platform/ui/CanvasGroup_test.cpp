// What nested canvas groups leave the objects under them.
#include <gtest/gtest.h>

#include <functional>

#include "UiTestSupport.h"
#include "support/CaseNames.h"

using namespace platform;
using namespace ui_test;

namespace {

// Outer (group) > Inner (group) > Leaf (none) > Island (group that may ignore its parents).
struct Groups {
  // Declared first because the constructor builds the objects inside it; the pointers below refer
  // to things this world holds.
  World world;
  CanvasGroup *outer, *inner, *island;
  SceneObject *leaf, *islandObject;
  Groups() {
    SceneObject* o = MakeBox(world, "Outer", MakeCanvas(world, "Canvas"), 0, 0, 100, 100);
    SceneObject* i = MakeBox(world, "Inner", o, 0, 0, 100, 100);
    leaf = MakeBox(world, "Leaf", i, 0, 0, 100, 100);
    islandObject = MakeBox(world, "Island", leaf, 0, 0, 100, 100);
    outer = o->AddComponent<CanvasGroup>();
    inner = i->AddComponent<CanvasGroup>();
    island = islandObject->AddComponent<CanvasGroup>();
  }
};

struct GroupCase {
  const char* name;
  std::function<void(Groups&)> setup;
  // The leaf has no group of its own, so its state shows what Outer and Inner hand down. The
  // island's state adds its own group to that.
  GroupState leaf, island;
};

const GroupCase kCases[] = {
    {"alphas multiply down the tree",
     [](Groups& g) {
       g.outer->alpha = 0.5f;
       g.inner->alpha = 0.5f;
       g.island->alpha = 0.8f;
     },
     {0.25f, true, true},
     {0.2f, true, true}},
    {"one non-interactable group locks everything below",
     [](Groups& g) { g.outer->interactable = false; },
     {1, false, true},
     {1, false, true}},
    {"one group not blocking makes everything below transparent to hits",
     [](Groups& g) { g.inner->blocksRaycasts = false; },
     {1, true, false},
     {1, true, false}},
    {"ignoreParentGroups starts afresh",
     [](Groups& g) {
       // All three inherited values are spoilt, so the island's result of 0.8, true, true shows
       // that none of them gets past it, while the leaf above it still gets them all.
       g.outer->alpha = 0.5f;
       g.outer->interactable = false;
       g.inner->blocksRaycasts = false;
       g.island->ignoreParentGroups = true;
       g.island->alpha = 0.8f;
     },
     {0.5f, false, false},
     {0.8f, true, true}},
    {"a disabled group counts for nothing",
     [](Groups& g) {
       // If the disabled group still counted, the leaf would have alpha 0 and be locked.
       g.inner->alpha = 0;
       g.inner->interactable = false;
       g.inner->SetEnabled(false);
     },
     {1, true, true},
     {1, true, true}},
};

class GroupInheritance : public ::testing::TestWithParam<GroupCase> {};

void ExpectState(const SceneObject& object, const GroupState& expected) {
  // Compared with a tolerance because products of floats such as 0.25 * 0.8 need not equal the
  // written constant exactly. The object's name in the message tells a leaf failure from an island
  // failure.
  EXPECT_NEAR(CanvasGroup::EffectiveAlpha(object), expected.alpha, 1e-6f) << object.name;
  EXPECT_EQ(CanvasGroup::EffectiveInteractable(object), expected.interactable) << object.name;
  EXPECT_EQ(CanvasGroup::EffectiveBlocksRaycasts(object), expected.blocksRaycasts) << object.name;
}

TEST_P(GroupInheritance, CombinesTheGroupsAbove) {
  Groups groups;
  GetParam().setup(groups);
  ExpectState(*groups.leaf, GetParam().leaf);
  ExpectState(*groups.islandObject, GetParam().island);
}

INSTANTIATE_TEST_SUITE_P(Table, GroupInheritance, ::testing::ValuesIn(kCases), test_support::CaseName());

}  // namespace
