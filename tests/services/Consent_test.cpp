// The consent gate of the loader scene, in process; the binary's runs are in the scenarios.
#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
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

}  // namespace
