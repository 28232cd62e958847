// The shell the loader scene sets up and keeps: frame rate, rendering size, one finger, the
// frame-time readout; and the sums they make.
#include <gtest/gtest.h>

#include "platform/device/Display.h"
#include "platform/device/StatsKey.h"
#include "platform/render/Gui.h"
#include "platform/ui/EventSystem.h"
#include "scenarios/GameSceneHarness.h"
#include "services/ConsentChecker.h"
#include "services/FPSDisplay.h"
#include "services/ResolutionScaler.h"
#include "tutorial/SceneLoader.h"

namespace {

// The key goes down for one frame, as the host reports it.
void PressF3(scenario::GameSceneHarness& game) {
  platform::StatsKey::Press();
  game.Step();
  platform::StatsKey::EndFrame();
}

TEST(Shell, TheLoaderSetsUpTheAppAndKeepsItIntoTheGame) {
  scenario::GameSceneHarness game;
  platform::PrefsStore::SetInt(Quorvel::Mobile::ConsentChecker::PLAYER_PREFS, 1);
  platform::PrefsStore::SetInt(SceneLoader::TUTORIAL_PREFS, 1);
  platform::Display::targetFrameRate = 30;
  platform::Display::vSyncCount = 1;
  game.Start(0);
  game.Step();
  EXPECT_EQ(platform::Display::targetFrameRate, 60);
  EXPECT_EQ(platform::Display::vSyncCount, 0);
  EXPECT_FALSE(platform::EventSystem::multiTouchEnabled);
  // Headless the screen is a 1080 x 1920 phone.
  EXPECT_EQ(platform::Display::RequestedResolution(), (platform::Resolution{810, 1440, true}));

  FPSDisplay& readout = game.Get<FPSDisplay>("Shell");
  EXPECT_FALSE(readout.shown());
  PressF3(game);
  EXPECT_TRUE(readout.shown());
  ASSERT_EQ(platform::Gui::Labels().size(), 1u);
  EXPECT_NE(platform::Gui::Labels()[0].text.find(" ms ("), std::string::npos);

  ASSERT_TRUE(game.StepUntilTraced("scene load", 2, 2.0));
  game.Step();
  EXPECT_NO_THROW(game.Object("Shell"));  // kept across the load
  EXPECT_TRUE(readout.shown());
  PressF3(game);
  EXPECT_FALSE(readout.shown());
  EXPECT_TRUE(platform::Gui::Labels().empty());
}

TEST(Shell, TheReadoutsFiguresAndSizes) {
  EXPECT_EQ(FPSDisplay::Readout(1.0f / 60.0f), "16.7 ms (60 fps)");
  EXPECT_EQ(FPSDisplay::Readout(0.05f), "50.0 ms (20 fps)");
  EXPECT_EQ(FPSDisplay::SizeFor(1000), 20);
  EXPECT_EQ(FPSDisplay::SizeFor(1049), 20);
  EXPECT_EQ(FPSDisplay::SizeFor(1920), 38);
}

TEST(Shell, TheRenderingSizeIsTruncated) {
  EXPECT_EQ(ResolutionScaler::Scaled(1081, 0.75f), 810);
  EXPECT_EQ(ResolutionScaler::Scaled(1080, 0.75f), 810);
  EXPECT_EQ(ResolutionScaler::Scaled(2400, 0.75f), 1800);
  EXPECT_EQ(ResolutionScaler::Scaled(1920, 1.0f), 1920);
}

}  // namespace
