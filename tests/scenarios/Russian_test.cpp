// --lang ru: every scene's texts in Russian, the consent window included.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/device/SystemLanguage.h"
#include "platform/localization/LocalizedText.h"
#include "platform/localization/Localization.h"
#include "platform/ui/Text.h"
#include "scenarios/GameSceneHarness.h"

namespace scenario {
namespace {

// The parameter is the scene number handed to Start(). The language is overridden before the test
// body builds its harness and cleared after that harness is gone, so later tests in the process
// don't inherit Russian.
class RussianScreens : public ::testing::TestWithParam<int> {
 protected:
  // A fatal failure here skips the test body, while TearDown still runs.
  void SetUp() override { ASSERT_TRUE(platform::SystemLanguage::Override("ru")); }
  void TearDown() override { platform::SystemLanguage::ClearOverride(); }
};

TEST_P(RussianScreens, EveryTextShowsItsRussianTranslation) {
  GameSceneHarness game;
  game.Start(GetParam());
  game.StepFrames(2);
  const platform::Localization& localization = platform::Localization::Current();
  ASSERT_EQ(localization.Language(), "Russian");
  int checked = 0;
  for (platform::LocalizedText* localized : game.world().FindObjectsOfType<platform::LocalizedText>(true)) {
    if (!localized->IsCreated()) continue;  // on an object never shown yet: made in Russian when it is
    const platform::Text* text = localized->gameObject().GetComponent<platform::Text>();
    ASSERT_NE(text, nullptr) << localized->gameObject().name;
    EXPECT_EQ(text->text, localization.Tables().Table("Russian").at(localized->key())) << localized->key();
    ++checked;
  }
  // The loop skips texts not yet created, so it could pass having compared nothing; at least four
  // must have been compared.
  EXPECT_GT(checked, 3);
}

// The generator names the cases Scene0, Scene1 and Scene2 after the scene each one starts.
INSTANTIATE_TEST_SUITE_P(Scenes, RussianScreens, ::testing::Values(0, 1, 2),
                         [](const auto& info) { return "Scene" + std::to_string(info.param); });

}  // namespace
}  // namespace scenario
