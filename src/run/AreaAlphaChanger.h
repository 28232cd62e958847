#pragma once
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "run/Emotion.h"

namespace platform {
class ParticleSystem;
}

// An area drawn by particles that fades out over the first kills of a run and is then hidden.
// A run start restores its alpha; bringing it back into view is left to the scene.
class AreaAlphaChanger : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<AreaAlphaChanger>& t);

  void Awake() override;
  void OnEnable() override;

 private:
  friend struct AreaAlphaChangerTestAccess;

  void HideArea(Emotion emotion);
  void Reset();
  void SetColorAlpha(float alpha);

  int _scoreMax = 5;
  int _score = 0;
  platform::ParticleSystem* _particlesRenderer = nullptr;  // unset: the one on this object
  platform::Color _particlesColor{};
  float _alpha = 1.0f;
  float _alphaStep = 0.0f;  // the authored alpha spread over the fading steps
};
