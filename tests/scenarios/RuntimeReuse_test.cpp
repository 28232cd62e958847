// A runtime leaves nothing behind: the next one in the same process plays the same game.
#include <gtest/gtest.h>

#include "platform/content/ContentLibrary.h"
#include "platform/core/EventChannel.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/gameservices/ServicesCatalogue.h"
#include "platform/host/Runtime.h"
#include "platform/prefs/PrefsStore.h"
#include "scenarios/GameSceneHarness.h"

namespace scenario {
namespace {

// The harness is local to this call, so one game is fully destroyed before the caller can start
// another. Lines() gives a reference into the trace, and returning by value copies it out before
// the game goes.
std::vector<nlohmann::json> PlayTwoMinutes() {
  GameSceneHarness game(SceneOptions().Seed(23).Autoplay());
  game.Start();
  game.StepSeconds(120);
  return game.trace().Lines();
}

TEST(ScenarioRuntimeReuse, TwoRuntimesOneAfterAnotherWriteTheSameTrace) {
  const std::vector<nlohmann::json> first = PlayTwoMinutes();
  const std::vector<nlohmann::json> second = PlayTwoMinutes();
  // Two empty traces would compare equal, so at least one kill has to be there before the
  // comparison means anything.
  ASSERT_GT(ScenarioTrace(first).Count("Emoji.onKill"), 0u);
  EXPECT_EQ(first, second);
}

TEST(ScenarioRuntimeReuse, NothingOfAGoneRuntimeIsLeft) {
  {
    // The inner block ends the harness's life before the checks below. They read global state that
    // has to be back at its starting values: null current objects, frame count 0, time scale 1.
    GameSceneHarness game(SceneOptions().Seed(3).Autoplay());
    game.Start();
    game.StepSeconds(10);
  }
  EXPECT_EQ(platform::Runtime::CurrentOrNull(), nullptr);
  EXPECT_EQ(platform::World::CurrentOrNull(), nullptr);
  EXPECT_EQ(platform::ContentLibrary::CurrentOrNull(), nullptr);
  EXPECT_EQ(platform::PrefsStore::CurrentOrNull(), nullptr);
  EXPECT_EQ(platform::SceneManager::SceneCount(), 0);
  EXPECT_EQ(platform::Time::frameCount, 0);
  EXPECT_EQ(platform::Time::timeScale, 1.0f);
  EXPECT_TRUE(platform::ServicesCatalogue::Current().achievements.empty()) << "the game's catalogue is still current";
  for (const platform::ChannelBase* channel : platform::ChannelBase::All())
    EXPECT_EQ(channel->ListenerCount(), 0u) << channel->Name();
}

}  // namespace
}  // namespace scenario
