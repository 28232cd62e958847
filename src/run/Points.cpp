/*
 * Counts the enemies cut in a run and shows the number: Emoji::onKill adds one, UI::onGameStart
 * sets it back to zero.
 */
#include "run/Points.h"

#include <string>

#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"
#include "run/Emoji.h"
#include "run/UI.h"

MOODCUT_COMPONENT(Points);

void Points::Describe(platform::TypeBuilder<Points>& t) { t.Field("_pointsText", &Points::_pointsText); }

// Points lives as long as the game scene and never leaves its channels.
void Points::Awake() {
  if (!_pointsText) _pointsText = gameObject().GetComponent<platform::Text>();
  JoinOnce(Emoji::onKill, &Points::AddPoints);
  JoinOnce(UI::onGameStart, &Points::ResetPoints);
}

void Points::AddPoints(Emotion emotion) {
  // Other kinds arriving on the same channel leave the count and its text alone.
  if (emotion != Emotion::Enemy) return;
  ++_points;
  if (_pointsText) _pointsText->SetText(std::to_string(_points));
}

void Points::ResetPoints() {
  _points = 0;
  if (_pointsText) _pointsText->SetText("0");
}
