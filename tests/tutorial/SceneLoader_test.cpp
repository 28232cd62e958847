// The loader scene: which scene comes next, the loading screen and its bar, and one load only.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "scenarios/GameSceneHarness.h"
#include "services/ConsentChecker.h"
#include "tutorial/SceneLoader.h"
#include "support/CaseNames.h"

namespace {

// Starting this scene traces a first "scene load" with argument 0, so the load that the loader
// itself makes is the second one.
constexpr int LOADER_SCENE = 0;

// Pairs a stored value with the scene index expected next. Exactly 1 leads to scene 2; a missing
// key, 0 and 2 lead to scene 1.
struct GateCase {
  std::optional<int> stored;  // "tutorial_passed"; none: never written
  int loads;
  friend void PrintTo(const GateCase& c, std::ostream* os) {
    *os << (c.stored ? std::to_string(*c.stored) : std::string("missing"));
  }
};

class TutorialGate : public ::testing::TestWithParam<GateCase> {};

// With consent given, the loader goes on at once, behind its loading screen.
TEST_P(TutorialGate, TheLoaderLoadsTheTutorialUntilItHasBeenPassed) {
  scenario::GameSceneHarness game;
  platform::PrefsStore::SetInt(Quorvel::Mobile::ConsentChecker::PLAYER_PREFS, 1);
  // An empty optional leaves the key unwritten, so the missing case stays distinct from a stored
  // 0.
  if (GetParam().stored) platform::PrefsStore::SetInt(SceneLoader::TUTORIAL_PREFS, *GetParam().stored);
  game.Start(LOADER_SCENE);
  EXPECT_TRUE(game.Get<platform::Canvas>("Loader/LoadingCanvas").enabled());
  ASSERT_TRUE(game.StepUntilTraced("scene load", 2, 2.0));
  EXPECT_EQ(game.trace().Args("scene load").back(), nlohmann::json::array({GetParam().loads}));
}

INSTANTIATE_TEST_SUITE_P(Stored, TutorialGate,
                         ::testing::Values(GateCase{std::nullopt, 1}, GateCase{1, 2}, GateCase{2, 1}, GateCase{0, 1}), test_support::CaseName());

TEST(SceneLoader, TheLoadBeginsHalfASecondLaterAndTheBarStaysUnderHalf) {
  scenario::GameSceneHarness game;
  platform::PrefsStore::SetInt(Quorvel::Mobile::ConsentChecker::PLAYER_PREFS, 1);
  game.Start(LOADER_SCENE);
  const platform::Image& fill = game.Get<platform::Image>("Loader/LoadingCanvas/Bar/Fill");
  float highest = 0.0f;
  // The predicate doubles as the sampler of the bar. As fill refers into the loader scene, it is
  // read just while the second load has not been traced.
  const bool loaded = game.StepUntil(
      [&] {
        if (game.trace().Count("scene load") < 2) {
          EXPECT_GE(fill.fillAmount, 0.0f);
          highest = std::max(highest, fill.fillAmount);
        }
        return game.trace().Count("scene load") >= 2;
      },
      2.0);
  ASSERT_TRUE(loaded);
  EXPECT_LE(highest, 0.5f);
  EXPECT_GT(highest, 0.0f);  // it moved
  // The lower bound on time. The limit of 2.0 given to StepUntil is the upper one, so a load that
  // comes too early or too late fails.
  EXPECT_GE(game.trace().Named("scene load").back()["time"].get<double>(), SceneLoader::LOAD_DELAY);
}

TEST(SceneLoader, ASecondRequestWhileLoadingIsDropped) {
  scenario::GameSceneHarness game;
  platform::PrefsStore::SetInt(Quorvel::Mobile::ConsentChecker::PLAYER_PREFS, 1);
  game.Start(LOADER_SCENE);
  SceneLoader& loader = game.Get<SceneLoader>("Loader");
  // With consent stored, Start has already begun the load of scene 1, so this call comes second.
  // It stores the pass even though its load is refused.
  loader.LoadGameAfterTutorial();  // a second request, for another scene even
  EXPECT_EQ(platform::PrefsStore::GetInt(SceneLoader::TUTORIAL_PREFS), 1);  // the pass is still stored
  ASSERT_TRUE(game.StepUntilTraced("scene load", 2, 2.0));
  // The extra second gives a load that was queued instead of dropped time to appear in the full
  // list compared next.
  game.StepSeconds(1.0);
  EXPECT_EQ(game.trace().Args("scene load"), (std::vector<nlohmann::json>{{0}, {1}}));
  EXPECT_EQ(game.trace().Count("already loading scene 1; the request for scene 2 is dropped"), 1u);
}

}  // namespace
