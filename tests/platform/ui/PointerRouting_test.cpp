// Which object gets which pointer callback, for one fixed screen and a table of setups and
// gestures.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/ui/PointerHandlers.h"
#include "support/CaseNames.h"

using namespace platform;
using namespace ui_test;

namespace {

// Shared by all probes, so the entries stand in the order of delivery across objects. It outlives
// each test's world and has to be emptied between cases.
std::vector<std::string> g_log;

// Entries read as object name, dot, callback, such as "Btn.down". The callbacks are split over
// separate subclasses so that an object can take some kinds of event and not others.
class Probe : public Component {
 protected:
  void Note(const char* what) { g_log.push_back(gameObject().name + "." + what); }
};
class DownProbe : public Probe {
 public:
  void OnPointerDown(const PointerEvent&) override { Note("down"); }
};
class ClickProbe : public Probe {
 public:
  void OnPointerClick(const PointerEvent&) override { Note("click"); }
};
class DragProbe : public Probe {
 public:
  void OnBeginDrag(const PointerEvent&) override { Note("beginDrag"); }
  void OnDrag(const PointerEvent&) override { Note("drag"); }
  void OnEndDrag(const PointerEvent&) override { Note("endDrag"); }
};
// Runs during static initialisation, before any test. The chain stops at the first registration
// that returns false, and the test asserts the result so that such a failure is not mistaken for a
// routing fault.
const bool registered = RegisterPointerHandler<DownProbe>(PointerKind::Down) &&
                        RegisterPointerHandler<ClickProbe>(PointerKind::Click) &&
                        RegisterPointerHandler<DragProbe>(PointerKind::Drag);

// Back canvas (order 0): Floor, a full-screen tap area.
// Front canvas (order 1): Panel (100,100 400x400, with a canvas group) holding Btn (canvas
// 300,300 100x100); Cover (350,350 100x100), a later sibling overlapping Btn; Strip (100,1200
// 800x200, takes drags) holding Knob (canvas 100,1200 100x100, clickable).
struct Screen {
  World world;
  CanvasGroup* panelGroup;
  Screen() {
    SceneObject* back = MakeCanvas(world, "Back", 0);
    SceneObject* floor = MakePanel(world, "Floor", back, 0, 0, 1080, 1920);
    floor->AddComponent<DownProbe>();
    floor->AddComponent<ClickProbe>();

    SceneObject* front = MakeCanvas(world, "Front", 1);
    SceneObject* panel = MakePanel(world, "Panel", front, 100, 100, 400, 400);
    panelGroup = panel->AddComponent<CanvasGroup>();
    // Positions are relative to the parent: 200 inside a panel at 100 gives 300 on the canvas.
    SceneObject* button = MakePanel(world, "Btn", panel, 200, 200, 100, 100);
    button->AddComponent<DownProbe>();
    button->AddComponent<ClickProbe>();
    // A click probe alone, so a tap here logs a click with no "down" before it. It is a sibling of
    // Panel, not of Btn, and lies over Btn because it was added to the canvas after Panel.
    MakePanel(world, "Cover", front, 350, 350, 100, 100)->AddComponent<ClickProbe>();
    SceneObject* strip = MakePanel(world, "Strip", front, 100, 1200, 800, 200);
    strip->AddComponent<DragProbe>();
    // Knob takes clicks but no drags, so a drag that starts on it has to find its handler on the
    // parent, Strip.
    MakePanel(world, "Knob", strip, 0, 0, 100, 100)->AddComponent<ClickProbe>();
  }
};

// One pointer event; positions are in canvas pixels.
struct Step {
  enum Kind { Down, Move, Up } kind;
  int finger;
  Vec2 at;
};
std::vector<Step> Tap(Vec2 at) { return {{Step::Down, 0, at}, {Step::Up, 0, at}}; }

// kButton is on Btn but short of Cover, which starts at 350, and kOverlap is on both. kPanelOnly
// misses Btn, kFloorOnly misses the whole front canvas, and kKnob lies on Knob with Strip beneath
// it.
constexpr Vec2 kButton{320, 320}, kOverlap{375, 375}, kPanelOnly{150, 150}, kFloorOnly{800, 800}, kKnob{150, 1250};

struct Case {
  const char* name;
  std::function<void(Screen&)> setup;
  std::vector<Step> gesture;
  std::vector<std::string> expected;
};

// The setup that changes nothing: the screen stays as its constructor built it.
void Open(Screen&) {}

// The small move of (6, 4) stays a click, while Knob's move of 250 pixels becomes a drag. When the
// release repeats the last move's position there is one "drag" entry; when it is at 400 after a
// move to 300 there are two. In the last case finger 1's first press and release leave no trace,
// and its second press works because finger 0 is up by then.
const std::vector<Case> kCases = {
    {"tap on a button", Open, Tap(kButton), {"Btn.down", "Btn.click"}},
    {"a later sibling lies on top", Open, Tap(kOverlap), {"Cover.click"}},
    {"the floor below takes what nothing above takes", Open, Tap(kFloorOnly), {"Floor.down", "Floor.click"}},
    {"an image without handlers blocks the canvas below", Open, Tap(kPanelOnly), {}},
    {"a group with alpha 0 still blocks and delivers",
     [](Screen& s) { s.panelGroup->alpha = 0; },
     Tap(kButton),
     {"Btn.down", "Btn.click"}},
    {"a group that does not block lets the hit through",
     [](Screen& s) { s.panelGroup->blocksRaycasts = false; },
     Tap(kButton),
     {"Floor.down", "Floor.click"}},
    {"a non-interactable group withholds down and click but still blocks",
     [](Screen& s) { s.panelGroup->interactable = false; },
     Tap(kButton),
     {}},
    {"a disabled group counts for nothing",
     [](Screen& s) {
       // Without the disabling that follows, this would send the tap through to Floor, as in the
       // case above that lets the hit through.
       s.panelGroup->blocksRaycasts = false;
       s.panelGroup->SetEnabled(false);
     },
     Tap(kButton),
     {"Btn.down", "Btn.click"}},
    {"a small move is still a click",
     Open,
     {{Step::Down, 0, kButton}, {Step::Move, 0, {326, 324}}, {Step::Up, 0, {326, 324}}},
     {"Btn.down", "Btn.click"}},
    {"a big move drags the nearest drag handler and cancels the click",
     Open,
     {{Step::Down, 0, kKnob}, {Step::Move, 0, {400, 1250}}, {Step::Up, 0, {400, 1250}}},
     {"Strip.beginDrag", "Strip.drag", "Strip.endDrag"}},
    {"a release's own move is dragged before the drag ends",
     Open,
     {{Step::Down, 0, kKnob}, {Step::Move, 0, {300, 1250}}, {Step::Up, 0, {400, 1250}}},
     {"Strip.beginDrag", "Strip.drag", "Strip.drag", "Strip.endDrag"}},
    {"a big move without a drag handler still clicks",
     Open,
     {{Step::Down, 0, {700, 700}}, {Step::Move, 0, {760, 760}}, {Step::Up, 0, {760, 760}}},
     {"Floor.down", "Floor.click"}},
    {"releasing over another object does not click",
     Open,
     {{Step::Down, 0, kButton}, {Step::Up, 0, kFloorOnly}},
     {"Btn.down"}},
    {"two fingers with multi-touch",
     Open,
     {{Step::Down, 0, kButton}, {Step::Down, 1, kFloorOnly}, {Step::Up, 1, kFloorOnly}, {Step::Up, 0, kButton}},
     {"Btn.down", "Floor.down", "Floor.click", "Btn.click"}},
    {"without multi-touch a second finger is ignored until the first is up",
     [](Screen&) { EventSystem::multiTouchEnabled = false; },
     {{Step::Down, 0, kButton},
      {Step::Down, 1, kFloorOnly},
      {Step::Up, 1, kFloorOnly},
      {Step::Up, 0, kButton},
      {Step::Down, 1, kFloorOnly},
      {Step::Up, 1, kFloorOnly}},
     {"Btn.down", "Btn.click", "Floor.down", "Floor.click"}},
};

class PointerRouting : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override { g_log.clear(); }
  // The switch is static and outlives the case's world, so it is put back after every case;
  // otherwise the one that turns it off would affect tests that run later.
  void TearDown() override { EventSystem::multiTouchEnabled = true; }
};

TEST_P(PointerRouting, DeliversToTheTopmostHandler) {
  ASSERT_TRUE(registered);
  Screen screen;
  GetParam().setup(screen);
  EventSystem& events = screen.world.Service<EventSystem>();
  for (const Step& step : GetParam().gesture) {
    if (step.kind == Step::Down) events.PointerDown(step.finger, step.at);
    if (step.kind == Step::Move) events.PointerMove(step.finger, step.at);
    if (step.kind == Step::Up) events.PointerUp(step.finger, step.at);
  }
  // Compares the complete log, so an extra callback or a wrong order fails as well as a missing
  // one.
  EXPECT_EQ(g_log, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, PointerRouting, ::testing::ValuesIn(kCases), test_support::CaseName());

TEST(PointerEvents, CarryPressPositionDeltaAndTargets) {
  // Recorder has no registration of its own; it gets drag events through the one for its base,
  // `DragProbe`. It keeps copies of the events so that their fields can be checked after the
  // gesture.
  struct Recorder : DragProbe {
    std::vector<PointerEvent> events;
    void OnDrag(const PointerEvent& e) override { events.push_back(e); }
  };
  Screen screen;
  auto* recorder = screen.world.Find("Strip")->AddComponent<Recorder>();
  EventSystem& events = screen.world.Service<EventSystem>();
  // A finger number other than 0 shows that the id is passed through and not merely left at zero.
  events.PointerDown(3, kKnob);
  events.PointerMove(3, {200, 1260});
  events.PointerMove(3, {230, 1250});
  // The first move, from (150, 1250) to (200, 1260), is far enough to begin the drag and is itself
  // delivered as a drag, so two moves give two events.
  ASSERT_EQ(recorder->events.size(), 2u);
  const PointerEvent& last = recorder->events.back();
  EXPECT_EQ(last.pointerId, 3);
  EXPECT_EQ(last.pressPosition, kKnob);
  EXPECT_EQ(last.position, (Vec2{230, 1250}));
  // Measured from the previous move, (230 - 200, 1250 - 1260), and not from the press, which would
  // give (80, 0).
  EXPECT_EQ(last.delta, (Vec2{30, -10}));
  EXPECT_EQ(last.pressed, screen.world.Find("Knob"));
  EXPECT_EQ(last.dragged, screen.world.Find("Strip"));
  // The three targets differ in meaning: the press was on Knob, the drag went to its parent Strip,
  // and the pointer at x = 230 has left Knob, whose right edge is 200, so Strip is what lies under
  // it now.
  EXPECT_EQ(last.hit, screen.world.Find("Strip"));
  // The finger is still down here, and a raycast still answers for the point asked about, whatever
  // is being dragged.
  EXPECT_EQ(events.Raycast(kKnob), screen.world.Find("Knob"));
}

}  // namespace
