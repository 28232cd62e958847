#include "run/AreaAlphaChanger.h"

#include "platform/core/SceneObject.h"
#include "platform/render/ParticleSystem.h"
#include "run/Emoji.h"
#include "run/UI.h"

MOODCUT_COMPONENT(AreaAlphaChanger);

void AreaAlphaChanger::Describe(platform::TypeBuilder<AreaAlphaChanger>& t) {
  t.Field("_scoreMax", &AreaAlphaChanger::_scoreMax)
      .Field("_score", &AreaAlphaChanger::_score)
      .Field("_particlesRenderer", &AreaAlphaChanger::_particlesRenderer)
      .Field("_particlesColor", &AreaAlphaChanger::_particlesColor)
      .Field("_alpha", &AreaAlphaChanger::_alpha);
}

// The run start is heard even while the area is hidden.
void AreaAlphaChanger::Awake() {
  JoinForLife(UI::onGameStart, &AreaAlphaChanger::Reset);
  if (!_particlesRenderer) _particlesRenderer = gameObject().GetComponent<platform::ParticleSystem>();
  // With no fading steps authored the first kill hides the area and the step is never used.
  _alphaStep = _scoreMax > 0 ? _alpha / static_cast<float>(_scoreMax) : _alpha;
}

void AreaAlphaChanger::OnEnable() { JoinWhileEnabled(Emoji::onKill, &AreaAlphaChanger::HideArea); }

// Any kind of kill takes a step; the kill after the last step hides the area.
void AreaAlphaChanger::HideArea(Emotion) {
  if (_score >= _scoreMax) {
    gameObject().SetActive(false);
    return;
  }
  ++_score;
  _alpha -= _alphaStep;
  SetColorAlpha(_alpha);
}

void AreaAlphaChanger::Reset() {
  _score = 0;
  if (_alpha != 1.0f) {
    _alpha = 1.0f;
    SetColorAlpha(1.0f);
  }
}

void AreaAlphaChanger::SetColorAlpha(float alpha) {
  _particlesColor.a = alpha;
  if (_particlesRenderer && _particlesRenderer->materialColor != _particlesColor)
    _particlesRenderer->materialColor = _particlesColor;
}
