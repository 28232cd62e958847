// What one run leaves to the next and to the screens after it: every run starts with the danger
// area along the bottom shown, and a death in the middle of a colour blend leaves the results
// and the menu in the default colours.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "scenarios/GameBinaryRun.h"
#include "scenarios/GameSceneHarness.h"
#include "support/Picture.h"

namespace scenario {
namespace {

using test_support::Rgb;

platform::Color HexColor(const std::string& hex) {
  auto channel = [&](size_t at) { return static_cast<float>(std::stoi(hex.substr(at, 2), nullptr, 16)) / 255.0f; };
  return {channel(1), channel(3), channel(5), 1.0f};
}

float Distance(platform::Color p, platform::Color q) {
  return std::sqrt((p.r - q.r) * (p.r - q.r) + (p.g - q.g) * (p.g - q.g) + (p.b - q.b) * (p.b - q.b));
}

Rgb Pixel(platform::Color c) {
  auto byte = [](float v) { return static_cast<int>(std::lround(v * 255.0f)); };
  return {byte(c.r), byte(c.g), byte(c.b)};
}

// The theme pair of the content: foreground and background of the default theme.
struct Theme {
  platform::Color foreground, background;
};
Theme DefaultTheme() {
  std::ifstream file(std::string(MOODCUT_SOURCE_CONTENT_DIR) + "/data/colors.json");
  const json colors = json::parse(file)["fields"];
  return {HexColor(colors["color1"]), HexColor(colors["color2"])};
}

// Kills and gems of the run that ended with the latest miss.
int KillsOfLastRun(const ScenarioTrace& trace) {
  int kills = 0, last = 0;
  for (const json& line : trace.Lines()) {
    if (line["name"] == "UI.onGameStart") kills = 0;
    if (line["name"] == "Emoji.onKill") ++kills;
    if (line["name"] == "Emoji.onMiss") last = kills;
  }
  return last;
}

// The danger area hides itself on the sixth kill of a run; the next run must show it again.
TEST(ScenarioRunAfterRun, EveryRunStartsWithTheDangerAreaShown) {
  GameSceneHarness game(SceneOptions().Seed(3).Autoplay());
  game.Start();
  for (size_t run = 1; run <= 3; ++run) {
    ASSERT_TRUE(game.StepUntilTraced("UI.onGameStart", run, 300.0)) << "run " << run << " did not start";
    game.Step();
    if (run > 1) {
      ASSERT_GE(KillsOfLastRun(game.trace()), 6) << "run " << run - 1 << " never hid the area";
    }
    const platform::SceneObject& area = game.Object("RunEffects/DangerArea");
    EXPECT_TRUE(area.activeInHierarchy()) << "run " << run;
    const auto& glow = game.Get<platform::ParticleSystem>("RunEffects/DangerArea");
    EXPECT_EQ(glow.ParticleCount(), 1) << "run " << run;
    EXPECT_EQ(glow.materialColor.a, 1.0f) << "run " << run;
    ASSERT_TRUE(game.StepUntilTraced("Emoji.onMiss", run, 300.0));
  }
}

// The results show the best run's kills, stored under a key of their own, and "New best!" only
// after a run that beat it.
TEST(ScenarioRunAfterRun, TheBestRunIsStoredAndShownAndOnlyABeatenBestIsCelebrated) {
  test_support::TempDir dir;
  {
    auto prefs = platform::PrefsDatabase::Open(dir / "data");
    prefs->SetInt("best_kills", 3);
    ASSERT_TRUE(prefs->Save());
  }
  GameSceneHarness game(SceneOptions().Seed(3).Autoplay().DataDir(dir / "data"));
  game.Start();
  int best = 3;
  bool beaten = false, notBeaten = false;
  for (size_t run = 1; run <= 6 && !(beaten && notBeaten); ++run) {
    ASSERT_TRUE(game.StepUntilTraced("Emoji.onMiss", run, 300.0));
    game.Step();
    const int kills = game.trace().Args("Score.onEndSession").back()[0].get<int>();
    const bool newBest = kills > best;
    best = std::max(best, kills);
    (newBest ? beaten : notBeaten) = true;
    EXPECT_EQ(game.Object("UI/OverCanvas/Panel/NewBest").activeSelf(), newBest) << "run " << run << ", " << kills;
    EXPECT_EQ(game.Get<platform::Text>("UI/OverCanvas/Panel/Best").text, "Best " + std::to_string(best));
    EXPECT_EQ(game.prefs().GetInt("best_kills"), best);
  }
  EXPECT_TRUE(beaten && notBeaten) << "the seed should give runs on both sides of the best";
}

// The results say what ended the run, and the culprit is marked: an unplayed run is lost to the
// first enemy getting through; the built-in player, which never lets one through, loses its run
// by cutting a friend.
TEST(ScenarioRunAfterRun, TheResultsSayWhichOfTheTwoEndedTheRun) {
  for (const bool played : {false, true}) {
    GameSceneHarness game(played ? SceneOptions().Seed(9).Autoplay() : SceneOptions().Seed(9));
    game.Start();
    if (!played) {
      game.StepSeconds(0.5);
      game.Click("PlayButton");
    }
    ASSERT_TRUE(game.StepUntilTraced("Emoji.onMiss", 1, 200.0));
    game.Step();
    EXPECT_EQ(game.Get<platform::Text>("UI/OverCanvas/Panel/Reason").text,
              played ? "A friend was cut" : "An angry one got through");
    EXPECT_TRUE(game.Get<platform::SpriteRenderer>("RunMarks/Culprit").enabled()) << played;
    EXPECT_TRUE(game.Get<platform::SpriteRenderer>("RunMarks/CulpritFace").enabled()) << played;

    // The next run starts with no reason and no mark (the played run's haul unlocks a weapon,
    // whose window stands over the results).
    if (played) continue;
    game.StepSeconds(0.5);
    game.Click("ReplayButton");
    game.Step();
    EXPECT_EQ(game.Get<platform::Text>("UI/OverCanvas/Panel/Reason").text, "");
    EXPECT_FALSE(game.Get<platform::SpriteRenderer>("RunMarks/Culprit").enabled());
  }
}

// Seed 9 dies while the colours blend toward the swapped pair.
constexpr unsigned long long MID_BLEND_SEED = 9;

TEST(ScenarioRunAfterRun, ADeathInTheMiddleOfABlendLeavesTheResultsAndTheMenuInTheDefaultColours) {
  const Theme theme = DefaultTheme();
  GameSceneHarness game(SceneOptions().Seed(MID_BLEND_SEED).Autoplay());
  game.Start();
  platform::Color before{};
  ASSERT_TRUE(game.StepUntil(
      [&] {
        if (game.trace().Count("Emoji.onMiss") > 0) return true;
        before = platform::Camera::Main()->backgroundColor;
        return false;
      },
      200.0));
  ASSERT_GT(Distance(before, theme.background), 0.05f) << "the seed no longer dies in the middle of a blend";
  ASSERT_GT(Distance(before, theme.foreground), 0.05f) << "the seed no longer dies in the middle of a blend";
  game.StopAutoplay();  // stay on the results

  const auto& points = game.Get<platform::Text>("UI/GameCanvas/Points");
  for (int frame = 0; frame < 30; ++frame) {
    game.Step();
    ASSERT_EQ(platform::Camera::Main()->backgroundColor, theme.background) << frame << " frames after the death";
    ASSERT_EQ(points.color, theme.foreground) << frame << " frames after the death";
  }
  // The run passed a kill milestone: its window covers the results until it is closed.
  if (game.Get<platform::Canvas>("UI/UnlockWindow").enabled()) game.Click("UnlockCloseButton");
  game.Click("HomeButton");
  game.StepFrames(30);
  EXPECT_EQ(platform::Camera::Main()->backgroundColor, theme.background);
}

// The same death as the player sees it: the results screen stands on the default background.
TEST(ScenarioRunAfterRun, TheResultsAfterAMidBlendDeathAreDrawnOnTheDefaultBackground) {
  test_support::TempDir dir;
  const BinaryRun first =
      RunGameScene(dir / "first", BinaryRunOptions().Seed(MID_BLEND_SEED).Autoplay().Frames(60 * 120));
  const std::vector<json> misses = first.trace.Named("Emoji.onMiss");
  ASSERT_FALSE(misses.empty());
  // Once the player has taken the weapon that run unlocked, if it unlocked one, and before the
  // next run.
  const long long death = misses.front()["frame"].get<long long>();
  long long over = death + 20;
  for (const json& equip : first.trace.Named("UnlockerKills.onEquip")) {
    const long long at = equip["frame"].get<long long>();
    if (at > death && at < death + 120) {
      over = at + 10;
      break;
    }
  }
  const BinaryRun shot =
      RunGameScene(dir / "shot", BinaryRunOptions().Seed(MID_BLEND_SEED).Autoplay().Frames(over + 1).Screenshot(over));
  const test_support::Picture picture(shot.screenshot);
  ASSERT_TRUE(picture.Loaded());
  // The left edge beside the results panel, above the resting weapon.
  EXPECT_LE(picture.At(20, 700).DistanceTo(Pixel(DefaultTheme().background)), 6);
}

}  // namespace
}  // namespace scenario
