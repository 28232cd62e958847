/*
 * Runs localized text from files to the screen objects: tables and a scene are written, a runtime
 * is built on them, and the texts in the world or the results of lookups are compared. The order
 * matters: files first, then Library(), which builds the runtime, and only then GameWorld() and
 * Localization::Current(). A language switch must reach texts already made as well as later ones.
 * Bad tables and unknown keys must come out as a ContentError.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/content/ContentError.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/localization/Localization.h"
#include "platform/ui/Text.h"
#include "support/ContentFolder.h"

namespace {

using platform::ContentLibrary;
using platform::Localization;

// A content folder of its own: two small tables and a scene with two localized texts.
class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Write("locale/English.json", R"({"menu.title": "Menu", "menu.play": "Play", "menu.only_english": "Soon"})");
    // Leaves out menu.only_english on purpose: the tests of the fallback to English rest on that
    // gap.
    Write("locale/Russian.json", R"({"menu.title": "Меню", "menu.play": "Играть"})");
    Write("scenes/menu.json", R"({"objects": [
      {"name": "Title", "components": [{"type": "Text", "fields": {"text": "Menu"}},
                                       {"type": "LocalizedText", "fields": {"_key": "menu.title"}}]},
      {"name": "Later", "active": false, "components": [
         {"type": "Text"}, {"type": "LocalizedText", "fields": {"_key": "menu.play"}}]},
      {"name": "Soon", "components": [{"type": "Text"},
                                      {"type": "LocalizedText", "fields": {"_key": "menu.only_english"}}]}
    ]})");
    _folder.Scenes({"scenes/menu.json"});
  }

  void Write(const std::string& rel, const std::string& text) { _folder.Write(rel, text); }
  // A fresh runtime on the folder as it stands: its content library reads every file anew.
  ContentLibrary& Library() {
    // The old runtime goes first, as two cannot live in one process at once. This also ends the
    // library and world returned earlier, so references to them must not be used after another
    // call.
    _runtime.reset();
    platform::RuntimeOptions options = _folder.Options();
    options.logToStderr = false;
    _runtime.emplace(std::move(options));
    return *_runtime->content();
  }
  // Needs an earlier call of Library(): until then there is no runtime to take the world from.
  platform::World& GameWorld() { return _runtime->world(); }
  static std::string TextOf(platform::World& world, const std::string& name) {
    // Looks at root objects only, and the one found must have a Text component, as the pointer is
    // used at once. A missing object gives a marker text, so the failed comparison names it.
    for (platform::SceneObject* root : world.Roots())
      if (root->name == name) return root->GetComponent<platform::Text>()->text;
    return "(no object " + name + ")";
  }

 private:
  test_support::ContentFolder _folder;
  // Declared after the folder, so it is destroyed first, while the folder it was built on still
  // exists.
  std::optional<platform::Runtime> _runtime;
};

TEST_F(LocalizationTest, ASwitchReachesEveryTextAndTextsMadeLaterFollowIt) {
  ContentLibrary& library = Library();
  platform::World& world = GameWorld();
  library.LoadSceneFile("scenes/menu.json", world);
  EXPECT_EQ(TextOf(world, "Title"), "Menu");
  // The scene gives this object no text of its own, so "Soon" can only have come from the table
  // through the key.
  EXPECT_EQ(TextOf(world, "Soon"), "Soon");

  Localization::Current().SetLanguage("Russian");
  EXPECT_EQ(Localization::Current().Language(), "Russian");
  EXPECT_EQ(TextOf(world, "Title"), "Меню");
  // The Russian table lacks this one: the English text stands in.
  EXPECT_EQ(TextOf(world, "Soon"), "Soon");

  // An object activated after the switch is made in the current language.
  for (platform::SceneObject* root : world.Roots())
    if (root->name == "Later") root->SetActive(true);
  EXPECT_EQ(TextOf(world, "Later"), "Играть");

  Localization::Current().SetLanguage("English");
  EXPECT_EQ(TextOf(world, "Title"), "Menu");
  // This text was first made in Russian, and now has to follow a switch like the one that was
  // active from the start.
  EXPECT_EQ(TextOf(world, "Later"), "Play");
}

TEST_F(LocalizationTest, LookupsFallBackToEnglishThenToTheKey) {
  Library();
  Localization& localization = Localization::Current();
  localization.SetLanguage("Russian");
  EXPECT_EQ(Localization::Text("menu.play"), "Играть");
  EXPECT_EQ(Localization::Text("menu.only_english"), "Soon");
  EXPECT_EQ(Localization::Text("menu.nowhere"), "menu.nowhere");
  // An unknown language leaves the current one.
  localization.SetLanguage("Klingon");
  EXPECT_EQ(localization.Language(), "Russian");
}

TEST_F(LocalizationTest, BrokenTablesAndUnknownKeysAreContentErrors) {
  struct Case {
    const char* file;
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"locale/Russian.json", R"(["Меню"])", "one object of key to text"},
      {"locale/Russian.json", R"({"menu.title": 3})", "key \"menu.title\": the text must be a string"},
      {"locale/Russian.json", R"({"menu.title": )", "malformed JSON"},
      {"scenes/menu.json",
       R"({"objects": [{"name": "T", "components": [{"type": "Text"},
           {"type": "LocalizedText", "fields": {"_key": "menu.typo"}}]}]})",
       "no text \"menu.typo\" in locale/English.json"},
  };
  for (const Case& c : cases) {
    // Called again by hand to put the good files back over the one the previous case spoiled;
    // otherwise the scene case would meet the broken Russian table as well.
    SetUp();
    Write(c.file, c.text);
    // Stands outside the try, so building the runtime must not throw on a broken table. The error
    // is expected later: for a table when Localization::Current() is first asked for, for an
    // unknown key when the scene that uses it is loaded.
    ContentLibrary& library = Library();
    platform::World& world = GameWorld();
    try {
      if (std::string(c.file).starts_with("scenes/"))
        library.LoadSceneFile("scenes/menu.json", world);
      else
        Localization::Current();
      ADD_FAILURE() << c.file << " " << c.text << ": no error";
    } catch (const platform::ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
}

}  // namespace
