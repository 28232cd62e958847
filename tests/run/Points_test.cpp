/*
 * Checks that kills raised on the static channel are counted into the Text beside the component,
 * and that a game start sets the count back.
 */
#include "run/Points.h"

#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"
#include "run/Emoji.h"
#include "run/UI.h"
#include "run/RunFeedbackTestSupport.h"

namespace {

using PointsTest = run_feedback_test::FeedbackTest;

TEST_F(PointsTest, CountsTheRunsEnemiesOnTheTextOfItsOwnObject) {
  auto* object = world.CreateObject("Points");
  auto* text = object->AddComponent<platform::Text>();
  object->AddComponent<Points>();

  // Two of these four kinds are enemies, so the text must read 2.
  for (Emotion kind : {Emotion::Enemy, Emotion::Gem, Emotion::Friend, Emotion::Enemy}) Emoji::onKill.Raise(kind);
  EXPECT_EQ(text->text, "2");

  UI::onGameStart.Raise();
  EXPECT_EQ(text->text, "0");
  Emoji::onKill.Raise(Emotion::Enemy);
  EXPECT_EQ(text->text, "1");
}

}  // namespace
