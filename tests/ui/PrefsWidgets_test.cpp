// Widgets bound to one stored preference: the settings switches, stored values shown as text,
// objects hidden or created once by what is stored.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <tuple>

#include "UiKitTestSupport.h"
#include "platform/content/ContentLibrary.h"
#include "platform/device/SystemLanguage.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/PrefsToObjState.h"
#include "ui/PrefsToText.h"
#include "ui/SpawnerPrefs.h"
#include "ui/Toggle.h"
#include "support/CaseNames.h"
#include "support/ContentFolder.h"

using namespace platform;
using namespace uikit_test;

// Counts the runs of a configured action list.
class SpawnerTestCounter : public Component {
 public:
  // A configured action names its method as a string, and this makes Count available under that
  // name.
  static void Describe(TypeBuilder<SpawnerTestCounter>& t) { t.Method("Count", &SpawnerTestCounter::Count); }
  void Count() { ++count; }
  int count = 0;
};
MOODCUT_COMPONENT(SpawnerTestCounter);

namespace {

// A stored value, the knob's x at the start and the value after one press. A knob at 120 means not
// set and at -120 means set.
struct ToggleCase {
  std::optional<int> stored;
  float knobAtStart;
  int storedAfterPress;
};

// A switch in a canvas with its knob at (120, 7); a press goes through the pointer events.
class SettingsToggle : public UiKitTest, public ::testing::WithParamInterface<ToggleCase> {
 protected:
  // The knob is created and placed before SetFields, which refers to it by name. Its place at that
  // time is the one the toggle keeps or mirrors.
  Toggle* MakeToggle() {
    SceneLoad load(world);
    SceneObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    SceneObject* area = world.CreateObject("SoundToggle", canvas);
    auto* rect = area->AddComponent<RectTransform>();
    rect->sizeDelta = {400, 200};
    area->AddComponent<Image>();
    SceneObject* knobObject = world.CreateObject("Knob", area);
    knob = knobObject->AddComponent<RectTransform>();
    // The y of 7 is there to be left alone: the checks expect x to change its sign and y to stay
    // the same.
    knob->anchoredPosition = {120, 7};
    auto* toggle = area->AddComponent<Toggle>();
    SetFields(*toggle, {{"_prefsKey", "soundOff"}, {"_toggleImage", "Knob"}});
    return toggle;
  }
  void Press() {
    world.Service<EventSystem>().PointerDown(0, {540, 960});
    world.Service<EventSystem>().PointerUp(0, {540, 960});
  }

  World world;
  RectTransform* knob = nullptr;
};

TEST_P(SettingsToggle, ReadsOnlyOneAsSetAndEachPressFlipsStoresAndAnnounces) {
  // Stored before the toggle is built, because the knob is checked right after the build, with no
  // frame run.
  if (GetParam().stored) PrefsStore::SetInt("soundOff", *GetParam().stored);
  MakeToggle();
  EXPECT_EQ(knob->anchoredPosition, (Vec2{GetParam().knobAtStart, 7}));

  // Created after the build, so the counts cover the presses alone.
  ChannelRecorder<std::string> changes(Toggle::onChangeValue);
  Press();
  // The fallback of -1 tells a key that was never written from a stored 0.
  EXPECT_EQ(PrefsStore::GetInt("soundOff", -1), GetParam().storedAfterPress);
  EXPECT_EQ(knob->anchoredPosition, (Vec2{-GetParam().knobAtStart, 7}));
  ASSERT_EQ(changes.calls.size(), 1u);
  EXPECT_EQ(std::get<0>(changes.calls[0]), "soundOff");

  Press();
  // The second press undoes the first. With 2 stored at the start the switch counts as not set,
  // the first press stores 1 and this one stores 1 - 1 = 0, not the old 2.
  EXPECT_EQ(PrefsStore::GetInt("soundOff", -1), 1 - GetParam().storedAfterPress);
  EXPECT_EQ(knob->anchoredPosition, (Vec2{GetParam().knobAtStart, 7}));
  EXPECT_EQ(changes.calls.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Stored, SettingsToggle,
                         ::testing::Values(ToggleCase{std::nullopt, 120, 1}, ToggleCase{0, 120, 1},
                                           ToggleCase{2, 120, 1}, ToggleCase{1, -120, 0}), test_support::CaseName());

// One preference type with the text expected in each of two languages. The store function runs
// before a label is built; an empty one leaves the key missing.
struct TextCase {
  const char* name;
  const char* type;
  std::function<void()> store;
  const char* english;
  const char* russian;
};

class PrefsText : public UiKitTest, public ::testing::WithParamInterface<TextCase> {
 protected:
  void TearDown() override {
    // The override is set through a static call and would otherwise carry over into the next test.
    SystemLanguage::ClearOverride();
    UiKitTest::TearDown();
  }
  Text* MakeText() {
    SceneLoad load(world);
    SceneObject* label = world.CreateObject("Label");
    Text* text = label->AddComponent<Text>();
    // A marker that has to be overwritten. For a missing string the expected text is empty, which
    // an untouched label would not show.
    text->SetText("unchanged");
    SetFields(*label->AddComponent<PrefsToText>(), {{"_prefsType", GetParam().type}, {"_prefs", "value"}});
    return text;
  }
  World world;
};

TEST_P(PrefsText, ShowsTheStoredValueInTheLanguagesFormat) {
  GetParam().store();
  // The language is set before the label is built, as the text is written then. The second
  // language gets a second label and does not rely on the first being refreshed.
  ASSERT_TRUE(SystemLanguage::Override("en"));
  EXPECT_EQ(MakeText()->text, GetParam().english);
  ASSERT_TRUE(SystemLanguage::Override("ru"));
  EXPECT_EQ(MakeText()->text, GetParam().russian);
}

// Of the values here the language changes just the floats: 2.25 becomes 2,25 in Russian while -42
// stays the same. A key stored as an int but read as a string gives empty text, not "3".
INSTANTIATE_TEST_SUITE_P(
    Types, PrefsText,
    ::testing::Values(TextCase{"IntMissing", "Int", [] {}, "0", "0"},
                      TextCase{"FloatMissing", "Float", [] {}, "0", "0"},
                      TextCase{"StringMissing", "String", [] {}, "", ""},
                      TextCase{"Int", "Int", [] { PrefsStore::SetInt("value", -42); }, "-42", "-42"},
                      TextCase{"Float", "Float", [] { PrefsStore::SetFloat("value", 0.5f); }, "0.5", "0,5"},
                      TextCase{"FloatThird", "Float", [] { PrefsStore::SetFloat("value", 2.25f); }, "2.25", "2,25"},
                      TextCase{"String", "String", [] { PrefsStore::SetString("value", "Ada"); }, "Ada", "Ada"},
                      TextCase{"IntKeyReadAsString", "String", [] { PrefsStore::SetInt("value", 3); }, "", ""}), test_support::CaseName());

TEST_F(UiKitTest, PrefsTextRereadsOnlyWhenEnabledAgain) {
  World world;
  Text* text = nullptr;
  {
    SceneLoad load(world);
    SceneObject* label = world.CreateObject("Label");
    text = label->AddComponent<Text>();
    SetFields(*label->AddComponent<PrefsToText>(), {{"_prefs", "kills"}});
  }
  // Written after the label has already taken its text, so the frame below shows whether it
  // watches the store. It does not, and keeps "0".
  PrefsStore::SetInt("kills", 9);
  RunFrame(world);
  EXPECT_EQ(text->text, "0");
  // Switching the object off and on enables the component again, and that is when the new value is
  // read.
  text->gameObject().SetActive(false);
  text->gameObject().SetActive(true);
  EXPECT_EQ(text->text, "9");
}

class PrefsObjState : public UiKitTest, public ::testing::WithParamInterface<std::tuple<std::optional<int>, bool>> {};

TEST_P(PrefsObjState, HidesItsObjectOnlyForOne) {
  const auto [stored, active] = GetParam();
  // Stored before the build, since the object's state is checked at once without running a frame.
  if (stored) PrefsStore::SetInt("_consent", *stored);
  World world;
  auto* hider = Build<PrefsToObjState>(world, "Notice", {{"_prefs", "_consent"}});
  EXPECT_EQ(hider->gameObject().activeSelf(), active);
}

// Just the stored 1 hides the object. A missing key, 0 and 2 leave it active, so the value is not
// read as zero or non-zero.
INSTANTIATE_TEST_SUITE_P(Stored, PrefsObjState,
                         ::testing::Values(std::make_tuple(std::optional<int>{}, true), std::make_tuple(std::optional<int>{0}, true),
                                           std::make_tuple(std::optional<int>{2}, true), std::make_tuple(std::optional<int>{1}, false)), test_support::CaseName());

// A content folder of one template, ConsentWindow: a UI rectangle, turned and scaled.
struct ConsentWindowContent : test_support::ContentFolder {
  // The turn of 30 and the scale of 2 are chosen to stand out: the tests can tell whether an
  // instance kept them or had them reset.
  ConsentWindowContent() {
    Write("templates/ConsentWindow.json", R"({
      "name": "ConsentWindow", "rotation": [0, 0, 30], "scale": [2, 2, 1],
      "components": [{"type": "RectTransform", "fields": {"sizeDelta": [300, 200]}}]
    })");
  }
};

// A spawner under a canvas; a UI element (with a rectangle) or a plain object.
// The folder comes first: the runtime loads it, and goes before it.
class Spawner : private ConsentWindowContent, public UiKitTest {
 protected:
  // Options() can be called here because bases are constructed in the order they are listed, so
  // the content folder exists and holds its template by now.
  Spawner() : UiKitTest(ConsentWindowContent::Options()) {}
  // Both flags shape the result: isParent decides whether the instance goes under the gate, and
  // uiElement gives the gate a rectangle. A stored consent value must be written before the call,
  // because the spawner acts while it is being built.
  SpawnerPrefs* MakeSpawner(bool isParent, bool uiElement) {
    SceneLoad load(world);
    world.CreateObject("Counter")->AddComponent<SpawnerTestCounter>();
    SceneObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    SceneObject* object = world.CreateObject("Gate", canvas);
    // The gate is turned so that an instance which simply inherited its parent's angles would fail
    // the checks for zero world angles.
    object->transform().localEulerAngles = {0, 0, 10};
    if (uiElement) {
      auto* rect = object->AddComponent<RectTransform>();
      // Moves the gate off the canvas centre, so that sitting on its pivot differs from sitting at
      // the origin.
      rect->anchoredPosition = {100, 50};
    }
    auto* spawner = object->AddComponent<SpawnerPrefs>();
    SetFields(*spawner, {{"_prefsKey", "_consent"},
                         {"_templateName", "ConsentWindow"},
                         {"_isParent", isParent},
                         {"_onCreated", {{{"target", "Counter"}, {"component", "SpawnerTestCounter"}, {"method", "Count"}}}}});
    return spawner;
  }
  // Walks the whole tree below each root, so it finds instances at the top and those under the
  // gate alike. It matches the name that an instance of the template gets.
  std::vector<SceneObject*> Windows() const {
    std::vector<SceneObject*> found;
    for (SceneObject* root : world.Roots())
      root->ForEachInTree([&](SceneObject& o) {
        if (o.name == "ConsentWindow(Clone)") found.push_back(&o);
      });
    return found;
  }
  // Dereferences without a check, so MakeSpawner, which creates the counter, must have run first.
  int ActionRuns() const { return world.FindObjectOfType<SpawnerTestCounter>()->count; }

  World world;
};

TEST_F(Spawner, StoredOneRunsTheActionsOnceAndCreatesNothing) {
  PrefsStore::SetInt("_consent", 1);
  MakeSpawner(false, false);
  // Gives a late creation or a second run of the actions the chance to show before both are
  // counted.
  RunFrame(world);
  EXPECT_TRUE(Windows().empty());
  EXPECT_EQ(ActionRuns(), 1);
}

class SpawnerNotOne : public Spawner, public ::testing::WithParamInterface<std::optional<int>> {};

TEST_P(SpawnerNotOne, CreatesOneInstanceAtTheTopWithoutTurnAndRunsNothing) {
  if (GetParam()) PrefsStore::SetInt("_consent", *GetParam());
  MakeSpawner(false, false);
  RunFrame(world);
  // Fatal, because the first entry is indexed on the next line.
  ASSERT_EQ(Windows().size(), 1u);
  SceneObject* window = Windows()[0];
  EXPECT_EQ(window->parent(), nullptr);
  EXPECT_EQ(window->transform().Position(), (Vec3{}));
  EXPECT_EQ(window->transform().EulerAngles(), (Vec3{}));
  // The template's scale survives at the top level, while its turn of 30 was dropped in the check
  // above.
  EXPECT_EQ(window->transform().localScale, (Vec3{2, 2, 1}));
  EXPECT_EQ(ActionRuns(), 0);
}

INSTANTIATE_TEST_SUITE_P(Stored, SpawnerNotOne, ::testing::Values(std::optional<int>{}, 0, 2, -1), test_support::CaseName());

TEST_F(Spawner, UnderAPlainObjectTheInstanceIsAChildAtTheWorldOrigin) {
  MakeSpawner(true, false);
  // No frame has been run: the instance already exists when MakeSpawner returns.
  ASSERT_EQ(Windows().size(), 1u);
  SceneObject* window = Windows()[0];
  EXPECT_EQ(window->parent(), world.Find("Gate"));
  // World values, not local ones. The gate is turned by 10, so zero world angles mean that the
  // parent's turn was made up for in the child.
  EXPECT_EQ(window->transform().Position(), (Vec3{}));
  EXPECT_EQ(window->transform().EulerAngles(), (Vec3{}));
  EXPECT_EQ(window->transform().localScale, (Vec3{2, 2, 1}));
  EXPECT_EQ(ActionRuns(), 0);
}

TEST_F(Spawner, UnderAUiElementTheInstanceSitsOnItsPivotAtFullSize) {
  MakeSpawner(true, true);
  ASSERT_EQ(Windows().size(), 1u);
  SceneObject* window = Windows()[0];
  SceneObject* gate = world.Find("Gate");
  EXPECT_EQ(window->parent(), gate);
  // Unlike under a plain object, the template's scale of 2 is replaced by 1, so the window takes
  // the size of the element it sits in.
  EXPECT_EQ(window->transform().localScale, (Vec3{1, 1, 1}));
  EXPECT_EQ(window->transform().localPosition, (Vec3{}));
  EXPECT_EQ(window->transform().EulerAngles(), (Vec3{}));
  // Compared in world space with a small tolerance, as both positions are worked out in floats
  // through the canvas and the turned gate.
  const Vec3 at = window->GetComponent<RectTransform>()->WorldPosition();
  const Vec3 pivot = gate->GetComponent<RectTransform>()->WorldPosition();
  EXPECT_NEAR(at.x, pivot.x, 1e-3f);
  EXPECT_NEAR(at.y, pivot.y, 1e-3f);
}

TEST_F(Spawner, InvokeOnCreatedRunsTheActionsWhenAsked) {
  SpawnerPrefs* spawner = MakeSpawner(false, false);
  // Nothing is stored, so building the spawner created a window and ran no actions. The single run
  // counted comes from this call by name.
  InvokeBound(spawner->gameObject(), "SpawnerPrefs", "InvokeOnCreated");
  EXPECT_EQ(ActionRuns(), 1);
}

}  // namespace
