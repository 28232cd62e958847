// Whether a player could press a control now, and why not, on one small screen and a table of
// changes to it.
#include "platform/ui/Pressable.h"

#include <gtest/gtest.h>

#include <functional>

#include "UiTestSupport.h"
#include "support/CaseNames.h"

using namespace platform;
using namespace ui_test;

namespace {

// Members are built in the order they are declared, so the world must come first and a parent
// before its children. Cover comes after Group under the same canvas, which puts it on top once it
// has a picture to take hits with.
struct Screen {
  World world;
  SceneObject* canvas = MakeCanvas(world, "Screen");
  SceneObject* group = MakeBox(world, "Group", canvas, 0, 0, 1080, 1920);
  SceneObject* button = MakePanel(world, "Button", group, 100, 100, 200, 100);
  SceneObject* caption = MakePanel(world, "Caption", button, 0, 0, 200, 100);  // takes the hit for its button
  SceneObject* cover = MakeBox(world, "Cover", canvas, 0, 0, 1080, 1920);      // no picture: lets hits through
};

struct PressCase {
  const char* name;
  std::function<void(Screen&)> change;
  const char* problem;
};

class Pressable : public testing::TestWithParam<PressCase> {};

TEST_P(Pressable, SaysWhyAControlCannotBePressed) {
  // A new screen for every case, so one change can't leak into the next.
  Screen screen;
  GetParam().change(screen);
  const PressCheck check = CheckPressable(screen.world, *screen.button);
  EXPECT_EQ(check.problem, GetParam().problem);
  // The centre is the same in every case, pressable or not: the button starts at (100, 100) in a
  // group at the canvas origin, and half of 200 by 100 further on is (200, 150).
  EXPECT_EQ(check.centre.x, 200.0f);
  EXPECT_EQ(check.centre.y, 150.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Pressable,
    testing::Values(
        PressCase{"AsBuilt", [](Screen&) {}, ""},
        PressCase{"Inactive", [](Screen& s) { s.group->SetActive(false); }, "not active"},
        PressCase{"CanvasOff", [](Screen& s) { s.canvas->GetComponent<Canvas>()->SetEnabled(false); },
                  "its screen is hidden"},
        PressCase{"GroupLetsHitsThrough",
                  [](Screen& s) { s.group->AddComponent<CanvasGroup>()->blocksRaycasts = false; },
                  "its group lets pointer hits through"},
        PressCase{"CoveredByABackdrop", [](Screen& s) { s.cover->AddComponent<Image>(); },
                  "covered by Cover at its centre"},
        PressCase{"NothingTakesHits",
                  [](Screen& s) {
                    // The caption covers the same 200 by 100 as its button, so both must stop
                    // taking hits; either one alone would still catch the pointer.
                    s.button->GetComponent<Image>()->raycastTarget = false;
                    s.caption->GetComponent<Image>()->raycastTarget = false;
                  },
                  "nothing at its centre takes pointer hits"}), test_support::CaseName());

}  // namespace
