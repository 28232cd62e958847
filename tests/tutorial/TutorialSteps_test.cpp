// The script's counting on a scene of its own: cards without targets, so that the steps show.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/content/ContentLibrary.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Trace.h"
#include "platform/core/World.h"
#include "platform/ui/CanvasGroup.h"
#include "run/Emoji.h"
#include "run/UI.h"
#include "tutorial/TutorialSpawner.h"

namespace {

namespace fs = std::filesystem;

// Four cards, and no target set for the two steps between the opening and the end card.
constexpr const char* kScene = R"({"objects": [
  {"name": "Cards", "children": [
    {"name": "Card0", "components": [{"type": "CanvasGroup"}]},
    {"name": "Card1", "components": [{"type": "CanvasGroup"}]},
    {"name": "Card2", "components": [{"type": "CanvasGroup"}]},
    {"name": "Card3", "components": [{"type": "CanvasGroup"}]}]},
  {"name": "Tutorial", "components": [{"type": "TutorialSpawner", "fields": {
    "_emojis": [null, null, null], "_hints": ["Cards/Card0", "Cards/Card1", "Cards/Card2", "Cards/Card3"]}}]}
]})";

// Writes the scene to a temporary folder and loads it through the real content library, so the
// null targets pass through the same field reading as shipped content. The log gathers trace lines
// for the tests to search.
class TutorialSteps : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetLogToStderr(false);
    // The sink captures this fixture, so TearDown must close the trace before the fixture goes
    // away.
    platform::Trace::SetSink([this](const std::string& line) { log += line + "\n"; });
    // The process id keeps test processes that run at the same time out of each other's folders.
    _root = fs::temp_directory_path() / ("moodcut-steps-" + std::to_string(getpid()));
    fs::create_directories(_root / "scenes");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // library reads it.
    std::ofstream(_root / "scenes" / "steps.json") << kScene;
    _library = std::make_unique<platform::ContentLibrary>(_root);
    _world = std::make_unique<platform::World>();
    _library->LoadSceneFile("scenes/steps.json", *_world);
  }
  void TearDown() override {
    // Taken down in the reverse order of SetUp: the world first, then the library that filled it,
    // then the folder.
    _world.reset();
    _library.reset();
    fs::remove_all(_root);
    platform::Trace::Close();
    platform::SetLogToStderr(true);
  }
  TutorialSpawner& script() { return *_world->FindObjectOfType<TutorialSpawner>(); }
  float CardAlpha(int card) {
    return _world->Find("Card" + std::to_string(card))->GetComponent<platform::CanvasGroup>()->alpha;
  }

  std::string log;
  fs::path _root;
  std::unique_ptr<platform::ContentLibrary> _library;
  std::unique_ptr<platform::World> _world;
};

TEST_F(TutorialSteps, AStepWithoutATargetIsSkippedRatherThanWaitedOnForEver) {
  EXPECT_EQ(CardAlpha(0), 1.0f);
  // One raise runs through steps 1 and 2 in the same call, as neither has a target, and stops at
  // 3, the last of the four cards.
  UI::onGameStart.Raise();
  EXPECT_EQ(script().currentEmoji(), 3);
  EXPECT_TRUE(script().isFinished());
  EXPECT_EQ(CardAlpha(0), 0.0f);
  EXPECT_EQ(CardAlpha(3), 1.0f);
  EXPECT_NE(log.find("tutorial step 1 has no target; skipped"), std::string::npos) << log;
}

TEST_F(TutorialSteps, NothingMovesTheScriptPastTheEndCard) {
  UI::onGameStart.Raise();
  ASSERT_TRUE(script().isFinished());
  // In play a miss or a kill goes with a step forward. After the end card neither may push the
  // index to 4, where there is no card.
  Emoji::onMiss.Raise();
  Emoji::onKill.Raise(Emotion::Enemy);
  EXPECT_EQ(script().currentEmoji(), 3);
  EXPECT_EQ(CardAlpha(3), 1.0f);
}

}  // namespace
