// The settings screen through the binary: open it, switch the sound off, close it; the switch
// is stored at once and the next start shows it set.
#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenarios/GameBinaryRun.h"
#include "scenarios/GameSceneHarness.h"

namespace scenario {
namespace {

TEST(ScenarioSettingsFlow, SwitchingTheSoundOffIsAnnouncedStoredAndKept) {
  test_support::TempDir dir;
  const BinaryRun run =
      RunGameScene(dir / "data", BinaryRunOptions().Frames(120).Script("at 0.3 click SettingsButton\n"
                                                                       "at 0.7 click SoundToggle\n"
                                                                       "at 1.1 click SettingsCloseButton\n"));
  EXPECT_EQ(
      run.trace.Sequence({"MenuElement.onSelectMenu", "UI.onState", "Toggle.onChangeValue", "PanelCloser.onClose"}),
      (std::vector<std::string>{"UI.onState [\"Menu\"]", "MenuElement.onSelectMenu [\"Settings\"]",
                                "UI.onState [\"Settings\"]", "Toggle.onChangeValue [\"soundOff\"]",
                                "PanelCloser.onClose []", "UI.onState [\"Menu\"]"}));
  EXPECT_EQ(DumpPrefs(dir / "data").value("soundOff", -1), 1);

  GameSceneHarness next(SceneOptions().DataDir(dir / "data"));
  next.Start();
  next.StepFrames(2);
  EXPECT_EQ(next.prefs().GetInt("soundOff"), 1);
  const std::string row = "UI/SettingsCanvas/Panel/";
  const float soundKnob = next.Get<platform::RectTransform>(row + "SoundToggleRow/SoundToggle/Knob").anchoredPosition.x;
  const float vibrationKnob =
      next.Get<platform::RectTransform>(row + "VibrationToggleRow/VibrationToggle/Knob").anchoredPosition.x;
  EXPECT_NE(vibrationKnob, 0.0f);
  EXPECT_EQ(soundKnob, -vibrationKnob) << "the set switch's knob sits on the other side of the unset one's";
  // Phone style: the feature that is on has its knob on the right of a coloured track.
  EXPECT_GT(vibrationKnob, 0.0f);
  const platform::Color soundTrack = next.Get<platform::Image>(row + "SoundToggleRow/SoundToggle").color;
  const platform::Color vibrationTrack = next.Get<platform::Image>(row + "VibrationToggleRow/VibrationToggle").color;
  EXPECT_GT(vibrationTrack.g, soundTrack.g + 0.2f) << "on is the coloured track, off the grey one";
}

}  // namespace
}  // namespace scenario
