// Scenes, templates and data assets read from the fixture content folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/content/ContentLibrary.h"
#include "platform/content/ContentTestSupport.h"
#include "platform/core/World.h"

using namespace platform;
using content_test::Mood;
using content_test::Palette;
using content_test::Probe;

namespace {
SceneObject* Root(World& world, const std::string& name) {
  for (SceneObject* root : world.Roots())
    if (root->name == name) return root;
  return nullptr;
}
}  // namespace

TEST(ContentLoad, SceneSetsEveryKindOfFieldBeforeAnyLifecycleCall) {
  World world;
  ContentLibrary library(content_test::FixtureContent());
  ASSERT_EQ(library.Scenes(), std::vector<std::string>{"scenes/fields.json"});
  library.LoadScene(0, world);

  SceneObject* main = Root(world, "Main");
  SceneObject* later = Root(world, "Later");
  ASSERT_TRUE(main && later);
  const Probe& probe = *main->GetComponent<Probe>();
  EXPECT_EQ(probe.countAtAwake, 7);  // fields are read before Awake
  EXPECT_EQ(probe._count, 7);
  EXPECT_FLOAT_EQ(probe._speed, 2.5f);
  EXPECT_TRUE(probe._flag);
  EXPECT_EQ(probe._label, "hello");
  EXPECT_EQ(probe._mood, Mood::Angry);
  EXPECT_EQ(probe._moodByNumber, Mood::Happy);
  EXPECT_EQ(probe._offset, (Vec3{0.5f, -1, 0}));
  EXPECT_EQ(probe._tint, (Color{1, 0, 0, 0.5f}));
  EXPECT_FLOAT_EQ(probe._hexTint.g, 1.0f);
  EXPECT_FLOAT_EQ(probe._hexTint.a, 128 / 255.0f);
  EXPECT_EQ(probe._untouched, 42);  // not named: the constructor's value stays

  // References, forward ones included (Later is described after Main).
  EXPECT_EQ(probe._target, later->FindChild("Deep"));
  EXPECT_EQ(probe._peer, later->GetComponent<Probe>());
  EXPECT_EQ(probe._targets, (std::vector<SceneObject*>{main, later->FindChild("Deep")}));
  EXPECT_EQ(probe._numbers, (std::vector<int>{3, 1, 4}));
  EXPECT_EQ(probe._prefab, library.Template("Thing"));

  ASSERT_TRUE(probe._icon && probe._cell && probe._namedCell && probe._sound && probe._font);
  EXPECT_EQ(probe._icon->name, "sprites/dot.png");
  EXPECT_EQ(probe._icon->width, 4);
  EXPECT_EQ(probe._icon->height, 2);
  EXPECT_FLOAT_EQ(probe._icon->pixelsPerUnit, 100.0f);  // no sidecar
  EXPECT_EQ(probe._cell->rectX, 8);
  EXPECT_EQ(probe._cell->rectW, 4);
  EXPECT_EQ(probe._cell->width, 4);
  EXPECT_FLOAT_EQ(probe._cell->pixelsPerUnit, 4.0f);
  EXPECT_EQ(probe._cell->pivot, (Vec2{0.5f, 0}));
  EXPECT_FLOAT_EQ(probe._cell->border[3], 1.0f);
  EXPECT_EQ(probe._namedCell->rectX, 4);
  EXPECT_EQ(probe._icon, library.FindSprite("sprites/dot.png"));  // one handle per file
  EXPECT_FLOAT_EQ(probe._sound->length, 0.25f);
  EXPECT_EQ(probe._font->name, "fonts/stand-in.ttf");

  ASSERT_TRUE(probe._palette);
  EXPECT_EQ(probe._palette, library.FindData("data/palette.json"));
  EXPECT_EQ(probe._palette->assetName, "data/palette.json");
  EXPECT_EQ(probe._palette->_colors, (std::vector<Color>{{1, 0, 0, 1}, {0, 1, 0, 1}}));
  EXPECT_EQ(probe._palette->_prefab, library.Template("Thing"));
  EXPECT_EQ(probe._palette->_next, probe._palette);

  // The object's own keys.
  EXPECT_EQ(main->tag, "Player");
  EXPECT_EQ(main->transform().localPosition, (Vec3{1, 2, 3}));
  EXPECT_EQ(main->transform().localEulerAngles, (Vec3{0, 0, 90}));
  EXPECT_EQ(main->transform().localScale, (Vec3{2, 2, 1}));
  EXPECT_FALSE(later->activeSelf());
  const Probe& idle = *later->GetComponent<Probe>();
  EXPECT_FALSE(idle.enabled());
  EXPECT_FALSE(idle.IsCreated());  // its object is inactive
  EXPECT_EQ(idle._count, 0);
}

TEST(ContentLoad, ActionListCallsTheBoundMethodsWithTheirArguments) {
  World world;
  ContentLibrary library(content_test::FixtureContent());
  library.LoadSceneFile("scenes/fields.json", world);
  const Probe& probe = *Root(world, "Main")->GetComponent<Probe>();
  const Probe& later = *Root(world, "Later")->GetComponent<Probe>();
  ASSERT_EQ(probe._onUse.size(), 3u);
  EXPECT_EQ(probe._onUse[0].method, "Add");
  Invoke(probe._onUse);
  Invoke(probe._onUse);
  EXPECT_EQ(later.sum, 10);
  EXPECT_EQ(later.greeted, "Main");
  EXPECT_EQ(later.aimedAt, Root(world, "Later")->FindChild("Deep"));
}

TEST(ContentLoad, SpawnedTemplateKeepsItsFieldsAndPointsIntoTheCopy) {
  ContentLibrary library(content_test::FixtureContent());
  const SceneObject* thing = library.Template("Thing");
  ASSERT_TRUE(thing);
  EXPECT_TRUE(thing->IsTemplate());
  EXPECT_EQ(thing, library.Template("Thing"));  // built once
  const Probe& pattern = *thing->GetComponent<Probe>();
  EXPECT_FALSE(pattern.IsCreated());  // templates get no lifecycle

  World world;
  SceneObject* copy = world.Spawn(*thing, Vec3{1, 2, 0});
  EXPECT_EQ(copy->name, "Thing(Clone)");
  EXPECT_EQ(copy->tag, "Enemy");
  SceneObject* child = copy->FindChild("Child");
  ASSERT_TRUE(child);
  const Probe& root = *copy->GetComponent<Probe>();
  const Probe& inner = *child->GetComponent<Probe>();
  EXPECT_TRUE(root.IsCreated());
  EXPECT_EQ(root._count, 3);
  EXPECT_EQ(root._label, "thing");
  EXPECT_EQ(root._target, child);
  EXPECT_EQ(root._peer, &inner);
  EXPECT_EQ(inner._target, copy);
  EXPECT_EQ(inner._prefab, copy);  // the template naming itself means the copy
  Invoke(root._onUse);  // its target and its object argument are the copy's own
  EXPECT_EQ(inner.aimedAt, copy);
  EXPECT_EQ(child->transform().localPosition, (Vec3{0, 1, 0}));
  EXPECT_EQ(pattern._target, thing->FindChild("Child"));  // the template is untouched
}

TEST(ContentLoad, TemplateInstanceInASceneTakesItsOverrides) {
  World world;
  ContentLibrary library(content_test::FixtureContent());
  library.LoadSceneFile("scenes/fields.json", world);
  SceneObject* instance = Root(world, "Thing 2");
  ASSERT_TRUE(instance);
  SceneObject* child = instance->FindChild("Child");
  ASSERT_TRUE(child);
  const Probe& root = *instance->GetComponent<Probe>();
  EXPECT_EQ(root._count, 9);          // overridden by the scene
  EXPECT_EQ(root._label, "thing");    // kept from the template
  EXPECT_EQ(root._target, child);     // the template's paths lead into this instance
  EXPECT_EQ(child->GetComponent<Probe>()->_label, "overridden");
  EXPECT_EQ(child->GetComponent<Probe>()->_target, instance);
  EXPECT_EQ(child->GetComponent<Probe>()->_prefab, instance);  // as in a spawned copy
  EXPECT_EQ(instance->transform().localPosition, (Vec3{5, 0, 0}));
  EXPECT_EQ(instance->tag, "Enemy");
}

TEST(ContentLoad, ScenePicturesAreThoseShownFromTheStartTheirTemplatesIncluded) {
  content_test::ScratchContent content;
  content.Write("templates/Pic.json",
                R"({"name": "Pic", "components": [{"type": "Probe", "fields": {"_icon": "sprites/dot.png"}}]})");
  content.Write("scenes/a.json", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {
                    "_cell": "sprites/sheet.png#2", "_namedCell": "sprites/sheet.png#b",
                    "_prefab": {"template": "Pic"}}}]}]})");
  // B's hidden panel is drawn only once something opens it: its picture is not decoded ahead.
  content.Write("scenes/b.json", R"({"objects": [{"name": "B", "components": [{"type": "Probe", "fields": {
                    "_prefab": {"template": "Pic"}}}]},
                  {"name": "Panel", "active": false, "children": [{"name": "Inside", "components": [
                    {"type": "Probe", "fields": {"_cell": "sprites/sheet.png#1"}}]}]}]})");
  content.Write("scenes/scenes.json", R"(["scenes/a.json", "scenes/b.json", "scenes/fields.json"])");
  ContentLibrary library(content.root());
  library.Preload();

  const std::string dot = (content.root() / "sprites/dot.png").string();
  const std::string sheet = (content.root() / "sprites/sheet.png").string();
  // Two cells of one sheet are one picture; the template counts for both scenes that use it.
  EXPECT_THAT(library.ScenePictures(0), ::testing::UnorderedElementsAre(sheet, dot));
  EXPECT_EQ(library.ScenePictures(1), std::vector<std::string>{dot});
  EXPECT_THAT(library.ScenePictures(2), ::testing::UnorderedElementsAre(sheet, dot));
  EXPECT_TRUE(library.ScenePictures(3).empty());  // no such scene
}

// The running game taking a template (to spawn it) is told its pictures, to decode them while the
// object is made; checking the content and a scene's fields naming the template are not.
TEST(ContentLoad, TheGameTakingATemplateIsToldItsPicturesButCheckingAndSceneFieldsAreNot) {
  content_test::ScratchContent content;
  content.Write("templates/Pic.json",
                R"({"name": "Pic", "components": [{"type": "Probe", "fields": {"_icon": "sprites/dot.png"}}]})");
  content.Write("scenes/a.json", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {
                    "_prefab": {"template": "Pic"}}}]}]})");
  content.Write("scenes/scenes.json", R"(["scenes/a.json"])");
  const std::vector<std::string> dot{(content.root() / "sprites/dot.png").string()};
  std::vector<std::vector<std::string>> told;
  const auto listen = [&told](ContentLibrary& library) {
    library.OnTemplateTaken([&told](const std::vector<std::string>& pictures) { told.push_back(pictures); });
  };

  ContentLibrary checked(content.root());
  listen(checked);
  checked.Preload();
  World world;
  checked.LoadSceneFile("scenes/a.json", world);
  EXPECT_TRUE(told.empty());
  checked.Template("Pic");
  EXPECT_EQ(told, std::vector<std::vector<std::string>>{dot});

  told.clear();
  ContentLibrary unchecked(content.root());  // built the first time the game asks for it
  listen(unchecked);
  unchecked.Template("Pic");
  EXPECT_EQ(told, std::vector<std::vector<std::string>>{dot});
}
