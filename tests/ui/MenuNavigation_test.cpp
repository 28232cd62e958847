// Menu buttons ask for screens, canvases follow the screen, the back key quits from anywhere.
#include <gtest/gtest.h>

#include <tuple>

#include "UiKitTestSupport.h"
#include "platform/device/BackKey.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "run/UI.h"
#include "ui/BackButton.h"
#include "run/CanvasStates.h"
#include "run/MenuElement.h"
#include "ui/PanelCloser.h"
#include "ui/PointerDown.h"
#include "ui/PopUpScaler.h"
#include "support/CaseNames.h"

using namespace platform;
using namespace uikit_test;

namespace {

// A full-screen canvas under a UI, with a pressable full-screen area of one component type.
class MenuScene : public UiKitTest {
 protected:
  // Builds canvas, area and component within one SceneLoad scope, so the fields are set before
  // that scope closes. A test calls it before Press, or there is nothing to hit.
  template <class T>
  T* MakePressable(const std::string& name, const nlohmann::json& fields = nlohmann::json::object()) {
    SceneLoad load(world);
    SceneObject* canvas = world.CreateObject("Canvas", &ui->gameObject());
    canvas->AddComponent<Canvas>();
    SceneObject* area = world.CreateObject(name, canvas);
    auto* rect = area->AddComponent<RectTransform>();
    // Anchors in opposite corners with a zero sizeDelta stretch the area over its whole parent, so
    // the point used by Press falls inside.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    area->AddComponent<Image>();
    T* component = area->AddComponent<T>();
    SetFields(*component, fields);
    return component;
  }
  // Down and up come at the same point with no frame between them, so effects of the press can be
  // checked before any animation has advanced.
  void Press() {
    world.Service<EventSystem>().PointerDown(0, {540, 960});
    world.Service<EventSystem>().PointerUp(0, {540, 960});
  }

  // Must stay declared before ui, whose initialiser creates an object in this world. Members are
  // initialised in the order of their declaration.
  World world;
  UI* ui = world.CreateObject("UI")->AddComponent<UI>();
};

// The screen the UI is on, the screen the button asks for, and whether that raises a request. A
// request is expected when the two differ.
struct SelectCase {
  CanvasState current;
  CanvasState element;
  bool raises;
};

class MenuElementPress : public MenuScene, public ::testing::WithParamInterface<SelectCase> {};

TEST_P(MenuElementPress, AnimatesAndAsksOnlyForAnotherScreen) {
  auto* element = MakePressable<MenuElement>("ShopButton", {{"_canvasState", static_cast<int>(GetParam().element)}});
  RunFrame(world);  // UI starts in Menu
  // Written after the first frame, so that the start of the UI cannot overwrite the state of the
  // case.
  ui->currentState = GetParam().current;
  ChannelRecorder<CanvasState> asked(MenuElement::onSelectMenu);

  Press();
  // A reference, not a copy: the same name reads the live scale again after the animation has run.
  const Vec3& scale = element->gameObject().transform().localScale;
  EXPECT_EQ(scale, (Vec3{0.75f, 0.75f, 0.75f}));
  // The button shrinks in all the cases, but the request depends on the case. Menu to Menu raises
  // none, Menu to Shop raises one. The assertion is fatal because the first entry is indexed next.
  ASSERT_EQ(asked.calls.size(), GetParam().raises ? 1u : 0u);
  if (GetParam().raises) {
    EXPECT_EQ(std::get<0>(asked.calls[0]), GetParam().element);
    // The UI listens to the same channel, so its state has already changed when the press returns.
    EXPECT_EQ(ui->currentState, GetParam().element);
  }
  for (int frame = 0; frame < 20; ++frame) RunFrame(world);
  EXPECT_EQ(scale, (Vec3{1, 1, 1}));
}

INSTANTIATE_TEST_SUITE_P(States, MenuElementPress,
                         ::testing::Values(SelectCase{CanvasState::Menu, CanvasState::Menu, false},
                                           SelectCase{CanvasState::Shop, CanvasState::Shop, false},
                                           SelectCase{CanvasState::Menu, CanvasState::Shop, true},
                                           SelectCase{CanvasState::Settings, CanvasState::Menu, true},
                                           SelectCase{CanvasState::Game, CanvasState::Settings, true}), test_support::CaseName());

TEST_F(MenuScene, APressDuringTheAnimationRestartsIt) {
  auto* element = MakePressable<MenuElement>("SettingsButton", {{"_canvasState", "Settings"}});
  Press();
  RunFrame(world);
  RunFrame(world);
  // Guards the premise: the scale must have left 0.75, or the restart checked below could not be
  // told from an animation that never moved.
  ASSERT_GT(element->gameObject().transform().localScale.x, 0.75f);
  Press();
  EXPECT_EQ(element->gameObject().transform().localScale, (Vec3{0.75f, 0.75f, 0.75f}));
}

TEST_F(MenuScene, ClosingAPanelReturnsToTheMenuEvenFromTheMenu) {
  auto* closer = Build<PanelCloser>(world, "SettingsCloseButton");
  RunFrame(world);
  // Moves the UI away from the menu first. The recorder is created after this, so the switch to
  // Settings is not among its calls.
  MenuElement::onSelectMenu.Raise(CanvasState::Settings);
  ChannelRecorder<CanvasState> states(UI::onState);

  // The first close goes by component and method name, the way a configured action does. The
  // second is a direct call made when the menu is already showing, and it must still announce the
  // state, hence two calls.
  InvokeBound(closer->gameObject(), "PanelCloser", "Close");
  EXPECT_EQ(ui->currentState, CanvasState::Menu);
  closer->Close();
  ASSERT_EQ(states.calls.size(), 2u);
  EXPECT_EQ(std::get<0>(states.calls[1]), CanvasState::Menu);
}

TEST_F(MenuScene, APointerDownAreaRunsItsActionsOnlyWhenItHasAny) {
  // Gives the scene a closer that could be called, so the silence checked below comes from the
  // area having no actions and not from a missing target.
  Build<PanelCloser>(world, "Closer");
  MakePressable<PointerDown>("Nothing");
  ChannelRecorder<> closes(PanelCloser::onClose);
  Press();
  EXPECT_TRUE(closes.calls.empty());
}

TEST_F(MenuScene, APointerDownAreaRunsItsActions) {
  Build<PanelCloser>(world, "Closer");
  // The action is given as data: the target object by name, the component by type and the method
  // by its name. The one raise of onClose shows that all three were resolved.
  MakePressable<PointerDown>("Area", {{"onPointerDownEvent", {{{"target", "Closer"}, {"component", "PanelCloser"}, {"method", "Close"}}}}});
  ChannelRecorder<> closes(PanelCloser::onClose);
  Press();
  EXPECT_EQ(closes.calls.size(), 1u);
}

// There is no UI object here. The tests raise UI::onState themselves, so what the canvases do
// depends on the channel alone.
class CanvasFollowing : public UiKitTest {
 protected:
  World world;
};

TEST_F(CanvasFollowing, AnObjectWithoutACanvasHidesAndStillComesBack) {
  auto* states = Build<CanvasStates>(world, "ShopPanel", {{"canvasState", {"Shop"}}});
  SceneObject& panel = states->gameObject();
  // Without a canvas the whole object is switched off, yet it must go on listening while inactive,
  // or the switch to Shop below could never bring it back.
  UI::onState.Raise(CanvasState::Menu);
  EXPECT_FALSE(panel.activeSelf());
  UI::onState.Raise(CanvasState::Shop);
  EXPECT_TRUE(panel.activeSelf());
  UI::onState.Raise(CanvasState::Over);
  EXPECT_FALSE(panel.activeSelf());
}

TEST_F(CanvasFollowing, AnEmptyListHidesAtTheFirstSwitchAndNeverShows) {
  // No fields are set, so the list of states is empty and matches none of the five states raised
  // in turn.
  auto* states = Build<CanvasStates>(world, "Nowhere");
  for (CanvasState state : {CanvasState::Menu, CanvasState::Game, CanvasState::Over, CanvasState::Shop, CanvasState::Settings}) {
    UI::onState.Raise(state);
    EXPECT_FALSE(states->gameObject().activeSelf());
  }
}

TEST_F(CanvasFollowing, ACanvasForShopAndSettingsPopsInAgainOnEachSwitch) {
  CanvasStates* states = nullptr;
  {
    // The inner block ends the SceneLoad scope before the first state is raised, so the screen is
    // complete by then.
    SceneLoad load(world);
    SceneObject* screen = world.CreateObject("ShopCanvas");
    screen->AddComponent<Canvas>();
    screen->AddComponent<PopUpScaler>();
    states = screen->AddComponent<CanvasStates>();
    SetFields(*states, {{"canvasState", {"Shop", "Settings"}}});
  }
  SceneObject& screen = states->gameObject();
  auto* canvas = screen.GetComponent<Canvas>();
  const Vec3& scale = screen.transform().localScale;

  UI::onState.Raise(CanvasState::Menu);
  EXPECT_FALSE(canvas->enabled());
  EXPECT_TRUE(screen.activeSelf());  // a canvas hides by itself, its object stays

  for (CanvasState state : {CanvasState::Shop, CanvasState::Settings, CanvasState::Shop}) {
    // Ten frames let the previous pop finish. A scale of 1 beforehand is what makes the drop to 0
    // visible, also from Shop to Settings, where the canvas is already on.
    for (int frame = 0; frame < 10; ++frame) RunFrame(world);
    ASSERT_EQ(scale, (Vec3{1, 1, 1}));
    UI::onState.Raise(state);
    EXPECT_TRUE(canvas->enabled());
    EXPECT_EQ(scale, (Vec3{0, 0, 0})) << "pops in again";
  }
  UI::onState.Raise(CanvasState::Game);
  EXPECT_FALSE(canvas->enabled());
}

TEST_F(CanvasFollowing, StopsListeningWhenDestroyed) {
  auto* states = Build<CanvasStates>(world, "Gone", {{"canvasState", {"Menu"}}});
  // Taken after the build, so it includes this listener. Comparing with one less also holds if
  // other listeners exist.
  const size_t listening = UI::onState.ListenerCount();
  world.Destroy(&states->gameObject());
  // The count is read a frame after Destroy, not directly after the call.
  RunFrame(world);
  EXPECT_EQ(UI::onState.ListenerCount(), listening - 1);
}

class BackKeyQuit : public UiKitTest {
 protected:
  void TearDown() override {
    // The key state is static and outlives the world, so the pressed frame is ended here, before
    // the next test can see it.
    BackKey::EndFrame();
    UiKitTest::TearDown();
  }
  World world;
};

TEST_F(BackKeyQuit, QuitsWhenTheKeyWentDownThisFrameAlsoAfterASceneLoad) {
  auto* back = Build<Quorvel::Mobile::Android::BackButton>(world, "BackButton");
  // The baseline: a frame without the key must not ask to quit.
  RunFrame(world);
  EXPECT_FALSE(world.QuitRequested());

  // The button has to survive the unload, since the back key is expected to work in whichever
  // scene is loaded next.
  world.UnloadScene();
  ASSERT_TRUE(world.IsKeptAcrossLoads(&back->gameObject()));
  ASSERT_FALSE(back->IsDestroyed());

  // Pressed just before the frame, so the kept button sees the key go down within that frame.
  BackKey::Press();
  RunFrame(world);
  EXPECT_TRUE(world.QuitRequested());
}

}  // namespace
