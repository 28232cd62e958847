#pragma once
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "run/Emotion.h"

namespace platform {
class Text;
}

// The kill count of the current run, shown during play.
class Points : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<Points>& t);

  void Awake() override;

 private:
  friend struct PointsTestAccess;

  void AddPoints(Emotion emotion);
  void ResetPoints();

  platform::Text* _pointsText = nullptr;  // unset: the text on this object
  int _points = 0;
};
