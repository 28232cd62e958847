// An input script clicks only what a player could press at that moment; anything else stops the
// game with exit status 2 and the line that asked for it.
#include <gtest/gtest.h>

#include "scenarios/GameBinaryRun.h"
#include "support/CaseNames.h"

namespace scenario {
namespace {

struct ClickCase {
  const char* name;
  const char* script;
  const char* error;  // the end of the one line the game prints
};

class ScenarioScriptClicks : public testing::TestWithParam<ClickCase> {};

TEST_P(ScenarioScriptClicks, AClickOnWhatCannotBePressedStopsTheScriptAtItsLine) {
  test_support::TempDir dir;
  const BinaryRun run = RunGameScene(dir / "data", BinaryRunOptions().Frames(180).ExitStatus(2).Script(GetParam().script));
  const std::string err = run.process.err;
  EXPECT_NE(err.find(GetParam().error), std::string::npos) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_EQ(run.trace.Count("WeaponControlles.onAttack"), GetParam().name == std::string("MenuDuringARun") ? 1 : 0)
      << "a refused click must not reach the screen under it";
}

INSTANTIATE_TEST_SUITE_P(
    Scenario, ScenarioScriptClicks,
    testing::Values(
        // During a run the menu is hidden: the settings button must not swing the weapon.
        ClickCase{"MenuDuringARun", "at 0.5 click PlayButton\nat 0.6 tap 540 900\n# menu is gone\nat 1.5 click SettingsButton\n",
                  ".txt:4: click SettingsButton: its screen is hidden\n"},
        ClickCase{"ResultsBeforeAnyRun", "at 0.5 click ReplayButton\n", ".txt:1: click ReplayButton: its screen is hidden\n"},
        ClickCase{"MenuUnderTheSettings", "at 0.3 click SettingsButton\nat 0.8 click ShopButton\n",
                  ".txt:2: click ShopButton: its screen is hidden\n"},
        ClickCase{"NoSuchObject", "at 0.3 click NoSuchButton\n", ".txt:1: click NoSuchButton: no active object of that name\n"}), test_support::CaseName());

}  // namespace
}  // namespace scenario
