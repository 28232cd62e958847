// A button's click runs its configured actions and code listeners only while it can be used.
#include <gtest/gtest.h>

#include <functional>

#include "UiTestSupport.h"
#include "platform/content/TypeTable.h"
#include "platform/ui/Button.h"
#include "support/CaseNames.h"

using namespace platform;
using namespace ui_test;

// A target for the button's action list.
class ButtonTestCounter : public Component {
 public:
  // The action lists below refer to this method by the string "Add", so the name given here and
  // the one in each `Action` have to agree.
  static void Describe(TypeBuilder<ButtonTestCounter>& t) { t.Method("Add", &ButtonTestCounter::Add); }
  void Add(int amount) { total += amount; }
  int total = 0;
};
MOODCUT_COMPONENT(ButtonTestCounter);

namespace {

struct ButtonCase {
  const char* name;
  std::function<void(Button&, CanvasGroup&)> setup;
  int expectedTotal;
};

// The action adds 7 and the code listener adds 100, so a wrong total tells which of them ran: 7
// means the action alone, 100 the listener alone, 107 both.
const ButtonCase kCases[] = {
    {"interactable", [](Button&, CanvasGroup&) {}, 7 + 100},
    {"not interactable itself", [](Button& b, CanvasGroup&) { b.interactable = false; }, 0},
    {"disabled", [](Button& b, CanvasGroup&) { b.SetEnabled(false); }, 0},
    {"under a group that is not interactable", [](Button&, CanvasGroup& g) { g.interactable = false; }, 0},
};

class ButtonClick : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(ButtonClick, RunsItsActionsOnlyWhenUsable) {
  World world;
  // The group sits on a box between the canvas and the button, so its case tests a lock inherited
  // from an ancestor and not one on the button's own object.
  SceneObject* screen = MakeBox(world, "Screen", MakeCanvas(world, "Canvas"), 0, 0, 1080, 1920);
  auto* group = screen->AddComponent<CanvasGroup>();
  SceneObject* buttonObject = MakePanel(world, "PlayButton", screen, 400, 800, 280, 120);
  auto* counter = world.CreateObject("Counter")->AddComponent<ButtonTestCounter>();
  auto* button = buttonObject->AddComponent<Button>();
  // The target is given as an object, a component type name and a method name, with 7 as the
  // argument for `Add`.
  button->onClick = {Action{&counter->gameObject(), "ButtonTestCounter", "Add", 7}};
  button->AddListener([counter] { counter->total += 100; });
  // Runs once everything is wired up, so each case changes one thing on a button that would
  // otherwise work.
  GetParam().setup(*button, *group);

  EventSystem& events = world.Service<EventSystem>();
  // The middle of the button: 400 + 280 / 2 = 540 and 800 + 120 / 2 = 860. Press and release share
  // the point, so nothing but the case's setup can stop the click.
  events.PointerDown(0, {540, 860});
  events.PointerUp(0, {540, 860});
  EXPECT_EQ(counter->total, GetParam().expectedTotal);
}

INSTANTIATE_TEST_SUITE_P(Table, ButtonClick, ::testing::ValuesIn(kCases), test_support::CaseName());

TEST(Button, SpawnedCopyKeepsActionsButNotCodeListeners) {
  World world;
  SceneObject* canvas = MakeCanvas(world, "Canvas");
  auto* counter = world.CreateObject("Counter")->AddComponent<ButtonTestCounter>();
  auto* original = MakePanel(world, "Tile", canvas, 0, 0, 100, 100)->AddComponent<Button>();
  original->onClick = {Action{&counter->gameObject(), "ButtonTestCounter", "Add", 1}};
  original->AddListener([counter] { counter->total += 100; });
  SceneObject* copy = world.Spawn(original->gameObject(), canvas);
  // Pressed directly, without pointer events, so hit testing has no part in the result. The
  // counter lies outside the copied object and the copy's action still reaches it: 1 means the
  // action ran once, while 101 would mean the listener had come along.
  copy->GetComponent<Button>()->Press();
  EXPECT_EQ(counter->total, 1);
}

}  // namespace
