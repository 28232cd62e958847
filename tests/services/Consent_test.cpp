// The consent gate of the loader scene, in process; the binary's runs are in the scenarios.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/device/SystemLanguage.h"
#include "platform/render/RenderTestSupport.h"
#include "platform/ui/CanvasOverlay.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Animation.h"
#include "scenarios/GameSceneHarness.h"
#include "services/ConsentChecker.h"
#include "services/PrivacyPolicy.h"

namespace {

using Quorvel::Mobile::ConsentChecker;
using Quorvel::Mobile::PrivacyPolicy;

constexpr int LOADER_SCENE = 0;

TEST(Consent, NothingGoesOnUntilAcceptedAndAcceptingTwiceGoesOnOnce) {
  scenario::GameSceneHarness game;
  game.Start(LOADER_SCENE);
  game.StepSeconds(3.0);
  EXPECT_EQ(game.trace().Count("scene load"), 1u);  // the loader only
  platform::SceneObject* window = game.world().Find("ConsentWindow(Clone)");
  ASSERT_NE(window, nullptr);
  ConsentChecker& consent = *window->GetComponent<ConsentChecker>();

  consent.Accept();
  EXPECT_EQ(game.prefs().ToJson()[ConsentChecker::PLAYER_PREFS], 1);  // on disk before the window closes
  EXPECT_TRUE(window->GetComponent<platform::Animation>()->isPlaying());
  consent.Accept();
  game.Click("ConsentAcceptButton");  // still on screen while it fades
  game.StepSeconds(0.2);
  EXPECT_EQ(game.trace().Count("scene load"), 1u);  // the closing clip lasts 0.3 s
  EXPECT_EQ(game.trace().Count("prefs save"), 1u);   // one acceptance
  game.StepSeconds(2.0);
  EXPECT_EQ(game.trace().Args("scene load"), (std::vector<nlohmann::json>{{0}, {1}}));
}

TEST(Consent, GivenConsentOpensNoWindow) {
  scenario::GameSceneHarness game;
  platform::PrefsStore::SetInt(ConsentChecker::PLAYER_PREFS, 1);
  game.Start(LOADER_SCENE);
  game.Step();
  EXPECT_EQ(game.world().Find("ConsentWindow(Clone)"), nullptr);
}

TEST(PrivacyPolicy, OnlyAWebAddressIsOpenedTrimmed) {
  struct Case {
    const char* url;
    const char* opened;
  };
  const Case cases[] = {
      {"https://quorvel.example/privacy", "https://quorvel.example/privacy"},
      {"  https://quorvel.example/privacy \n", "https://quorvel.example/privacy"},
      {"\tHTTP://quorvel.example/p\r\n", "HTTP://quorvel.example/p"},
      {"file:///etc/passwd", ""},
      {"javascript:alert(1)", ""},
      {"mailto:privacy@quorvel.example", ""},
      {"quorvel.example/privacy", ""},
      {"https//quorvel.example", ""},
      {"   ", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(PrivacyPolicy::WebAddress(c.url), c.opened) << '"' << c.url << '"';
}

// The privacy link reads as one line, its shield beside its words and the two centred in the
// row, in each language and at any scale (a window drawn smaller than the canvas gives sizes
// between whole pixels): drawn, the row's lit columns leave no wide empty stretch, lie centred,
// and its lit rows are one line high.
class ConsentPrivacyRow : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { ASSERT_TRUE(platform::SystemLanguage::Override(GetParam())); }
  void TearDown() override { platform::SystemLanguage::ClearOverride(); }
};

TEST_P(ConsentPrivacyRow, ReadsAsOneCentredLineWithItsShieldBesideTheWords) {
  scenario::GameSceneHarness game;
  game.Start(LOADER_SCENE);
  game.StepSeconds(1.0);  // popped in
  platform::SceneObject* window = game.world().Find("ConsentWindow(Clone)");
  ASSERT_NE(window, nullptr);
  platform::SceneObject* button = window->FindChild("Panel")->FindChild("PrivacyPolicyButton");
  const SDL_FRect row = button->GetComponent<platform::RectTransform>()->CanvasRect();
  const float fontSize = button->FindChild("Caption")->GetComponent<platform::Text>()->fontSize;

  for (const int width : {540, 338, 250}) {  // half the canvas, and windows drawn smaller
    SCOPED_TRACE(width);
    const float scale = width / 1080.0f;
    render_test::Canvas output{game.runtime(), width, width * 16 / 9};
    platform::DrawCanvases(game.world(), output.renderer());
    const int left = static_cast<int>(row.x * scale), right = static_cast<int>((row.x + row.w) * scale);
    const int top = static_cast<int>(row.y * scale), bottom = static_cast<int>((row.y + row.h) * scale);
    const render_test::Rgb backdrop = output.At(left + 1, (top + bottom) / 2);
    auto lit = [&](int x, int y) {
      const render_test::Rgb c = output.At(x, y);
      return std::abs(c.r - backdrop.r) + std::abs(c.g - backdrop.g) + std::abs(c.b - backdrop.b) > 90;
    };
    int firstColumn = -1, lastColumn = -1, widestGap = 0, firstRow = bottom, lastRow = top;
    for (int x = left; x < right; ++x) {
      bool any = false;
      for (int y = top; y < bottom; ++y)
        if (lit(x, y)) {
          any = true;
          firstRow = std::min(firstRow, y);
          lastRow = std::max(lastRow, y);
        }
      if (!any) continue;
      if (lastColumn >= 0) widestGap = std::max(widestGap, x - lastColumn - 1);
      if (firstColumn < 0) firstColumn = x;
      lastColumn = x;
    }
    ASSERT_GE(firstColumn, 0) << "nothing drawn in the privacy row";
    EXPECT_GT(firstColumn, left) << "the row runs into its edge";
    EXPECT_LT(lastColumn, right - 1) << "the row runs into its edge";
    EXPECT_LE(widestGap, 2 + 32 * scale) << "the shield stands apart from the words";
    EXPECT_NEAR((firstColumn + lastColumn + 1) / 2.0f, (left + right) / 2.0f, 2.0f + 4 * scale);
    EXPECT_LT(lastRow - firstRow + 1, 1.6f * fontSize * scale) << "the caption takes more than one line";
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, ConsentPrivacyRow, ::testing::Values("en", "ru"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
