// Every button a player presses makes the game's click, on the press: the consent window's, the
// shop's tiles, page dots and purchase button, as the menu's do. (The tutorial's cards and the
// results' video button are checked with their screens.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenarios/GameSceneHarness.h"
#include "support/CaseNames.h"

namespace scenario {
namespace {

constexpr int LOADER_SCENE = 0;

size_t Clicks(const ScenarioTrace& trace) {
  size_t clicks = 0;
  for (const json& line : trace.Named("sound"))
    if (line["args"][0] == "_click") ++clicks;
  return clicks;
}

struct Presses {
  const char* name;
  int scene;
  std::vector<std::string> buttons;  // pressed one after the other, half a second apart
};

class ButtonClicks : public testing::TestWithParam<Presses> {};

TEST_P(ButtonClicks, EachPressClicksOnce) {
  GameSceneHarness game;
  game.Start(GetParam().scene);
  game.StepSeconds(0.5);
  for (const std::string& button : GetParam().buttons) {
    SCOPED_TRACE(button);
    const size_t before = Clicks(game.trace());
    game.Click(button);
    EXPECT_EQ(Clicks(game.trace()), before + 1);
    game.StepSeconds(0.5);
  }
}

const Presses kPresses[] = {
    {"Consent", LOADER_SCENE, {"ConsentAcceptButton"}},
    {"Shop", GAME_SCENE, {"ShopButton", "Tile_katana", "PurchaseButton", "ShopDot2", "ShopDot0", "ShopCloseButton"}},
};

INSTANTIATE_TEST_SUITE_P(Scenario, ButtonClicks, testing::ValuesIn(kPresses), test_support::CaseName());

}  // namespace
}  // namespace scenario
