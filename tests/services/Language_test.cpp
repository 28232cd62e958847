// The language the player gets: LanguageSetter switches the translated texts, TextLocalization
// swaps one text for its Russian variant.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/content/ContentLibrary.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/device/SystemLanguage.h"
#include "platform/localization/Localization.h"
#include "platform/ui/Text.h"

namespace {

namespace fs = std::filesystem;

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
    platform::SetLogToStderr(false);
    platform::Device::SetHeadless(true);
    _root = fs::temp_directory_path() / ("moodcut-language-" + std::to_string(getpid()));
    fs::remove_all(_root);
    Write("locale/English.json", R"({"menu.play": "Play"})");
    Write("locale/Russian.json", R"({"menu.play": "Играть"})");
    Write("scenes/start.json", R"({"objects": [
      {"name": "Language", "components": [{"type": "LanguageSetter"}]},
      {"name": "Play", "components": [{"type": "Text", "fields": {"text": "Play"}},
                                      {"type": "LocalizedText", "fields": {"_key": "menu.play"}}]},
      {"name": "Title", "components": [{"type": "Text", "fields": {"text": "Moodcut"}},
                                       {"type": "TextLocalization", "fields": {"_textRu": "Мудкат"}}]},
      {"name": "Name", "components": [{"type": "Text", "fields": {"text": "Quorvel"}},
                                      {"type": "TextLocalization"}]}
    ]})");
  }
  void TearDown() override {
    platform::ContentLibrary::SetCurrent(nullptr);
    platform::SystemLanguage::ClearOverride();
    platform::Device::SetHeadless(false);
    fs::remove_all(_root);
    platform::SetLogToStderr(true);
  }
  void Write(const std::string& rel, const std::string& text) {
    fs::create_directories((_root / rel).parent_path());
    std::ofstream(_root / rel) << text;
  }
  static std::string TextOf(platform::World& world, const std::string& name) {
    for (platform::SceneObject* root : world.Roots())
      if (root->name == name) return root->GetComponent<platform::Text>()->text;
    return "";
  }

  fs::path _root;
};

TEST_P(LanguageTest, TheDeviceLanguagePicksEveryText) {
  const LanguageCase& c = GetParam();
  if (*c.code) {
    ASSERT_TRUE(platform::SystemLanguage::Override(c.code));
  }
  platform::ContentLibrary library(_root);
  // On purpose: the language is picked while this library, written by the test, loads.
  platform::ContentLibrary::SetCurrent(&library);
  platform::World world;
  library.LoadSceneFile("scenes/start.json", world);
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
