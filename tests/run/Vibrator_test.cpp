/*
 * Runs a table of events against a Vibrator and compares the lengths of the vibrations in the
 * trace, in order, with the expected list.
 */
#include "run/Vibrator.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/prefs/PrefsStore.h"
#include "run/Emoji.h"
#include "run/RunFeedbackTestSupport.h"
#include "ui/Toggle.h"
#include "support/CaseNames.h"

namespace {

// One case: the stored switch state, the events to raise, and the exact buzzes in milliseconds,
// where an empty list means none.
struct Buzz {
  const char* name;
  bool startsOff;
  void (*raise)();
  std::vector<int> milliseconds;
};

class VibratorTest : public run_feedback_test::FeedbackTest, public ::testing::WithParamInterface<Buzz> {};

TEST_P(VibratorTest, EachEventBuzzesForItsLength) {
  // The switch must be stored before the component is created, so that it starts off.
  if (GetParam().startsOff) platform::PrefsStore::SetInt("vibrationOff", 1);
  world.CreateObject("Vibrator")->AddComponent<Vibrator>();
  GetParam().raise();

  std::vector<int> buzzed;
  for (const auto& args : trace.Args("platform", "vibrate")) buzzed.push_back(args[0]);
  EXPECT_EQ(buzzed, GetParam().milliseconds);
}

INSTANTIATE_TEST_SUITE_P(
    Buzzes, VibratorTest,
    ::testing::Values(
        Buzz{"Enemy", false, [] { Emoji::onKill.Raise(Emotion::Enemy); }, {25}},
        Buzz{"Gem", false, [] { Emoji::onKill.Raise(Emotion::Gem); }, {25}},
        Buzz{"Friend", false, [] { Emoji::onKill.Raise(Emotion::Friend); }, {50}},
        Buzz{"Miss", false, [] { Emoji::onMiss.Raise(); }, {50}},
        Buzz{"NothingWhileOff", true,
             [] {
               Emoji::onKill.Raise(Emotion::Enemy);
               Emoji::onMiss.Raise();
             },
             {}},
        Buzz{"SwitchedOnConfirms", true, [] { Toggle::onChangeValue.Raise("vibrationOff"); }, {50}},
        Buzz{"SwitchedOffIsSilent", false,
             [] {
               // Turning it off gives no buzz, and the miss that follows shows it stays off.
               Toggle::onChangeValue.Raise("vibrationOff");
               Emoji::onMiss.Raise();
             },
             {}},
        Buzz{"OtherKeysChangeNothing", false,
             [] {
               // The second key is a mere prefix of the real one, so keys must match in full.
               Toggle::onChangeValue.Raise("soundOff");
               Toggle::onChangeValue.Raise("vibration");
               Emoji::onKill.Raise(Emotion::Gem);
             },
             {25}}), test_support::CaseName());

}  // namespace
