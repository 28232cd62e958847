#pragma once
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "run/Emotion.h"

namespace platform {
class Text;
}

// The tutorial's kill and gem counters: nothing is counted or stored, a cut of that kind shows
// "1" and pops the counter.
class TutorialScore : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<TutorialScore>& t);

  static constexpr float POP_SPEED = 10.0f;
  static constexpr float HOLD_SECONDS = 0.1f;

  void OnEnable() override;

 private:
  void AddPoints(Emotion emotion);
  // One progress for the whole component: a new pop restarts any pop still running.
  platform::FrameTask LerpScale(platform::SceneObject* target, float speed);

  platform::SceneObject* _gemsTransform = nullptr;
  platform::Text* _gemsText = nullptr;
  platform::SceneObject* _killsTransform = nullptr;
  platform::Text* _killsText = nullptr;
  float _progress = 0.0f;
  platform::Vec3 _initialScale{1, 1, 1};
  platform::Vec3 _finalScale{1.25f, 1.25f, 1.25f};
};
