// The language the player gets: LanguageSetter switches the translated texts, TextLocalization
// swaps one text for its Russian variant.
#include <gtest/gtest.h>

#include <string>

#include "platform/content/ContentLibrary.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/localization/Localization.h"
#include "platform/host/Runtime.h"
#include "platform/ui/Text.h"
#include "support/ContentFolder.h"

namespace {

struct LanguageCase {
  const char* code;  // what the device (here: --lang) asks for; "" headless, which means English
  const char* language;
  const char* translated;
  const char* variant;
  const char* unvaried;
};

class LanguageTest : public ::testing::TestWithParam<LanguageCase> {
 protected:
  void SetUp() override {
    _folder.Write("locale/English.json", R"({"menu.play": "Play"})");
    _folder.Write("locale/Russian.json", R"({"menu.play": "Играть"})");
    _folder.Write("scenes/start.json", R"({"objects": [
      {"name": "Language", "components": [{"type": "LanguageSetter"}]},
      {"name": "Play", "components": [{"type": "Text", "fields": {"text": "Play"}},
                                      {"type": "LocalizedText", "fields": {"_key": "menu.play"}}]},
      {"name": "Title", "components": [{"type": "Text", "fields": {"text": "Moodcut"}},
                                       {"type": "TextLocalization", "fields": {"_textRu": "Мудкат"}}]},
      {"name": "Name", "components": [{"type": "Text", "fields": {"text": "Quorvel"}},
                                      {"type": "TextLocalization"}]}
    ]})");
    _folder.Scenes({"scenes/start.json"});
  }
  // A headless runtime on the folder, in the language `code` asks for ("": the device's).
  platform::RuntimeOptions Options(const char* code) {
    platform::RuntimeOptions options = _folder.Options();
    options.lang = code;
    options.logToStderr = false;
    return options;
  }
  static std::string TextOf(platform::World& world, const std::string& name) {
    for (platform::SceneObject* root : world.Roots())
      if (root->name == name) return root->GetComponent<platform::Text>()->text;
    return "";
  }

 private:
  test_support::ContentFolder _folder;
};

TEST_P(LanguageTest, TheDeviceLanguagePicksEveryText) {
  const LanguageCase& c = GetParam();
  // The language is picked while the library the test wrote loads.
  platform::Runtime runtime(Options(c.code));
  runtime.content()->LoadSceneFile("scenes/start.json", runtime.world());
  platform::World& world = runtime.world();
  EXPECT_EQ(platform::Localization::Current().Language(), c.language);
  EXPECT_EQ(TextOf(world, "Play"), c.translated);
  EXPECT_EQ(TextOf(world, "Title"), c.variant);
  EXPECT_EQ(TextOf(world, "Name"), c.unvaried);  // no Russian variant: never changes
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageTest,
                         ::testing::Values(LanguageCase{"ru", "Russian", "Играть", "Мудкат", "Quorvel"},
                                           LanguageCase{"en", "English", "Play", "Moodcut", "Quorvel"},
                                           LanguageCase{"", "English", "Play", "Moodcut", "Quorvel"}),
                         [](const auto& info) { return *info.param.code ? std::string(info.param.code) : "headless"; });

}  // namespace
