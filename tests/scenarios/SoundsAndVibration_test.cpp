// What each run event sounds and buzzes like, through the binary, and silence once both are
// switched off: in the store before the start, or through the settings screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/prefs/PrefsDatabase.h"
#include "scenarios/GameBinaryRun.h"

namespace scenario {
namespace {

const std::set<std::string> kRunSounds = {"_attack1",    "_attack2", "_killEnemy1",
                                          "_killEnemy2", "_killGem", "_gameOver"};
const std::set<std::string> kRunEvents = {"Weapon.onAttack", "Emoji.onKill", "Emoji.onMiss"};

// What one run event made heard and felt: the run's sounds and the vibrations traced after it
// in the same frame, before the next run event.
struct Feedback {
  std::string event;
  std::vector<std::string> sounds;
  std::vector<json> vibrations;
};

std::vector<Feedback> FeedbackOfEachEvent(const ScenarioTrace& trace) {
  std::vector<Feedback> all;
  const std::vector<json>& lines = trace.Lines();
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!kRunEvents.contains(lines[i]["name"])) continue;
    Feedback f{lines[i]["name"].get<std::string>() + " " + lines[i]["args"].dump(), {}, {}};
    for (size_t j = i + 1;
         j < lines.size() && lines[j]["frame"] == lines[i]["frame"] && !kRunEvents.contains(lines[j]["name"]); ++j) {
      if (lines[j]["name"] == "sound" && kRunSounds.contains(lines[j]["args"][0]))
        f.sounds.push_back(lines[j]["args"][0]);
      if (lines[j]["name"] == "vibrate") f.vibrations.push_back(lines[j]["args"]);
    }
    all.push_back(std::move(f));
  }
  return all;
}

const BinaryRunOptions kThreeMinutesOfAutoplay = BinaryRunOptions().Frames(3 * 3600).Seed(21).Autoplay();

TEST(ScenarioSoundsAndVibration, EachRunEventSoundsAndBuzzesItsOwnWay) {
  test_support::TempDir dir;
  const BinaryRun run = RunGameScene(dir / "data", kThreeMinutesOfAutoplay);
  std::set<std::string> seen;
  for (const Feedback& f : FeedbackOfEachEvent(run.trace)) {
    seen.insert(f.event);
    const json buzz25 = json::array({25});
    if (f.event == "Weapon.onAttack [true]") {
      EXPECT_EQ(f.sounds, std::vector<std::string>{"_attack1"});
      EXPECT_TRUE(f.vibrations.empty());
    } else if (f.event == "Weapon.onAttack [false]") {
      EXPECT_EQ(f.sounds, std::vector<std::string>{"_attack2"});
      EXPECT_TRUE(f.vibrations.empty());
    } else if (f.event == "Emoji.onKill [\"Enemy\"]") {
      ASSERT_EQ(f.sounds.size(), 1u);
      EXPECT_TRUE(f.sounds[0] == "_killEnemy1" || f.sounds[0] == "_killEnemy2") << f.sounds[0];
      EXPECT_EQ(f.vibrations, std::vector<json>{buzz25});
    } else if (f.event == "Emoji.onKill [\"Gem\"]") {
      EXPECT_EQ(f.sounds, std::vector<std::string>{"_killGem"});
      EXPECT_EQ(f.vibrations, std::vector<json>{buzz25});
    } else if (f.event == "Emoji.onMiss []") {
      EXPECT_EQ(f.sounds, std::vector<std::string>{"_gameOver"});
      EXPECT_EQ(f.vibrations, std::vector<json>{json::array({50})});
    } else {
      ADD_FAILURE() << "unexpected event " << f.event;
    }
  }
  for (const char* event : {"Weapon.onAttack [true]", "Weapon.onAttack [false]", "Emoji.onKill [\"Enemy\"]",
                            "Emoji.onKill [\"Gem\"]", "Emoji.onMiss []"})
    EXPECT_TRUE(seen.contains(event)) << "the run never had " << event;
  // Both cut sounds are drawn.
  const std::vector<std::string> sounds = run.trace.Sequence({"sound"});
  for (const char* variant : {"sound [\"_killEnemy1\"]", "sound [\"_killEnemy2\"]"})
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), variant), sounds.end()) << variant;
}

struct SwitchedOff {
  const char* name;
  bool storedBeforeTheStart;
  const char* script;  // the autoplayer presses play once the settings are closed
  size_t clicksBefore;  // button clicks heard while the sound was still on
};

class SoundsSwitchedOff : public testing::TestWithParam<SwitchedOff> {};

TEST_P(SoundsSwitchedOff, NothingSoundsOrBuzzes) {
  test_support::TempDir dir;
  if (GetParam().storedBeforeTheStart) {
    auto prefs = platform::PrefsDatabase::Open(dir / "data");
    prefs->SetInt("soundOff", 1);
    prefs->SetInt("vibrationOff", 1);
    ASSERT_TRUE(prefs->Save());
  }
  BinaryRunOptions options = kThreeMinutesOfAutoplay;
  const BinaryRun run = RunGameScene(dir / "data", options.Script(GetParam().script));
  EXPECT_GT(run.trace.Count("Emoji.onKill"), 0u);
  EXPECT_GT(run.trace.Count("Emoji.onMiss"), 0u);
  EXPECT_GT(run.trace.Count("Weapon.onAttack"), 0u);
  EXPECT_EQ(run.trace.Sequence({"sound", "vibrate"}),
            std::vector<std::string>(GetParam().clicksBefore, "sound [\"_click\"]"));
}

const SwitchedOff kSwitchedOff[] = {
    {"InTheStore", true, "", 0},
    // The settings button and the sound switch itself click before the sound goes off.
    {"InTheSettings", false,
     "at 0.2 click SettingsButton\nat 0.5 click SoundToggle\nat 0.8 click VibrationToggle\n"
     "at 1.1 click SettingsCloseButton\n",
     2},
};

INSTANTIATE_TEST_SUITE_P(Scenario, SoundsSwitchedOff, testing::ValuesIn(kSwitchedOff),
                         [](const testing::TestParamInfo<SwitchedOff>& info) { return info.param.name; });

}  // namespace
}  // namespace scenario
