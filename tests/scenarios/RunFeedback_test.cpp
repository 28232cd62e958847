// The run's feedback as the built-in player meets it: the game speeds up with kills and slows
// back when the run is over, and the colours switch on the fifth counted kill.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "platform/render/Camera.h"
#include "scenarios/GameSceneHarness.h"

namespace scenario {
namespace {

// Kills since the latest run start, from the trace.
int KillsThisRun(const ScenarioTrace& trace) {
  int kills = 0;
  for (const json& line : trace.Lines()) {
    if (line["name"] == "UI.onGameStart") kills = 0;
    if (line["name"] == "Emoji.onKill") ++kills;
  }
  return kills;
}

TEST(ScenarioRunFeedback, TenKillsSpeedTheGameUpAndTheEndOfTheRunSlowsItBack) {
  GameSceneHarness game(SceneOptions().Seed(41).Autoplay());
  game.Start();
  ASSERT_TRUE(game.StepUntil([&] { return KillsThisRun(game.trace()) >= 10; }, 120.0));
  const int kills = KillsThisRun(game.trace());  // two kills may share the tenth's frame
  EXPECT_NEAR(platform::Time::timeScale, 1.0f + 0.001f * kills, 1e-5f);
  EXPECT_NEAR(platform::Time::timeScale, 1.01f, 0.0015f);

  ASSERT_TRUE(game.StepUntilTraced("Emoji.onMiss", 1, 300.0));
  game.Step();
  EXPECT_FALSE(game.Object("RunEffects").activeSelf()) << "the run's objects are hidden once it is over";
  EXPECT_EQ(platform::Time::timeScale, 1.0f);
}

platform::Color HexColor(const std::string& hex) {
  auto channel = [&](size_t at) { return static_cast<float>(std::stoi(hex.substr(at, 2), nullptr, 16)) / 255.0f; };
  return {channel(1), channel(3), channel(5), 1.0f};
}

float Distance(platform::Color p, platform::Color q) {
  return std::sqrt((p.r - q.r) * (p.r - q.r) + (p.g - q.g) * (p.g - q.g) + (p.b - q.b) * (p.b - q.b));
}

TEST(ScenarioRunFeedback, TheBackgroundMovesTowardTheForegroundColourOnTheFifthCountedKill) {
  std::ifstream file(std::string(MOODCUT_SOURCE_CONTENT_DIR) + "/data/colors.json");
  const json colors = json::parse(file)["fields"];
  const platform::Color foreground = HexColor(colors["color1"]);
  const platform::Color background = HexColor(colors["color2"]);

  GameSceneHarness game(SceneOptions().Seed(43).Autoplay());
  game.Start();
  game.Step();
  // Enemies and gems count alike; a cut friend ends the run instead.
  auto counted = [&] { return game.trace().Count("Emoji.onKill"); };
  while (counted() < 5) {
    ASSERT_LT(platform::Time::unscaledTime, 120.0) << "too few kills";
    ASSERT_LT(Distance(platform::Camera::Main()->backgroundColor, background), 1e-5f)
        << "the colours switched after " << counted() << " kills";
    game.Step();
  }
  const json fifth = game.trace().Named("Emoji.onKill")[4];
  ASSERT_TRUE(
      game.StepUntil([&] { return Distance(platform::Camera::Main()->backgroundColor, background) > 1e-3f; }, 0.1))
      << "the background had not moved five frames after the fifth kill";
  EXPECT_LT(Distance(platform::Camera::Main()->backgroundColor, foreground), Distance(background, foreground));
  EXPECT_LE(platform::Time::frameCount - fifth["frame"].get<long long>(), 3);
}

}  // namespace
}  // namespace scenario
