#include "run/Colorizer.h"

#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "run/ColorsData.h"
#include "run/Emoji.h"
#include "run/UI.h"
#include "run/WeaponSpawner.h"

MOODCUT_COMPONENT(Colorizer);

namespace {
// After a switch the next one comes 1 to 9 counted kills later.
constexpr int MIN_KILLS_TO_SWITCH = 1;
constexpr int MAX_KILLS_TO_SWITCH = 9;
}  // namespace

void Colorizer::Describe(platform::TypeBuilder<Colorizer>& t) {
  t.Field("_colorizeTag", &Colorizer::_colorizeTag)
      .Field("_state", &Colorizer::_state)
      .Field("_killToColorize", &Colorizer::_killToColorize)
      .Field("_colorsData", &Colorizer::_colorsData)
      .Field("_weapon", &Colorizer::_weapon)
      .Field("_weaponFx", &Colorizer::_weaponFx)
      .Field("_texts", &Colorizer::_texts)
      .Field("_particles", &Colorizer::_particles)
      .Field("_lerpedColor1", &Colorizer::_lerpedColor1)
      .Field("_lerpedColor2", &Colorizer::_lerpedColor2)
      .Field("_lerpSpeed", &Colorizer::_lerpSpeed);
}

void Colorizer::Awake() {
  if (_colorsData) {
    _color1 = _colorsData->color1;
    _color2 = _colorsData->color2;
  }
  platform::World& world = platform::World::Current();
  if (platform::SceneObject* camera = world.FindWithTag("MainCamera"))
    _camera = camera->GetComponent<platform::Camera>();
  for (platform::SceneObject* tagged : world.FindObjectsWithTag(_colorizeTag)) {
    if (auto* text = tagged->GetComponent<platform::Text>()) _texts.push_back(text);
    if (auto* particles = tagged->GetComponent<platform::ParticleSystem>()) _particles.push_back(particles);
  }
  SetDefaults();
}

// Leaving on disable keeps a second enabling from hearing every run start twice.
void Colorizer::OnEnable() {
  JoinWhileEnabled(UI::onGameStart, &Colorizer::OnGameStart);
  JoinWhileEnabled(WeaponSpawner::onWeaponSwitch, &Colorizer::SetWeapon);
}

void Colorizer::Colorize(platform::Color color1, platform::Color color2) {
  if (_weapon) _weapon->color = color1;
  for (platform::ParticleSystem* fx : _weaponFx) {
    fx->materialColor = color1;
    if (fx->trailEnabled) fx->trailMaterialColor = color1;
  }
  for (platform::Text* text : _texts) text->color = color1;
  for (platform::ParticleSystem* particles : _particles) particles->materialColor = color1;
  if (_camera) _camera->backgroundColor = color2;
}

void Colorizer::SetDefaults() {
  _state = true;
  Colorize(_color1, _color2);
}

// Kills count only during a run.
void Colorizer::OnGameStart() {
  JoinForRun(Emoji::onKill, &Colorizer::OnKill);
  JoinForRun(Emoji::onMiss, &Colorizer::OnGameOver);
  SetDefaults();
}

// The screens after a run are drawn in the default pair: a blend still running would paint over
// them, so it ends here, and the next one starts from the default pair the player sees.
void Colorizer::OnGameOver() {
  LeaveRun();
  StopAllTasks();
  _lerpedColor1 = _color1;
  _lerpedColor2 = _color2;
  SetDefaults();
}

void Colorizer::OnKill(Emotion emotion) {
  if (emotion == Emotion::Friend) return;
  if (--_killToColorize > 0) return;
  _killToColorize = platform::Random::Range(MIN_KILLS_TO_SWITCH, MAX_KILLS_TO_SWITCH + 1);
  SwitchColors();
}

// The blend is this component's only task.
void Colorizer::SwitchColors() {
  StopAllTasks();
  if (_state)
    StartTask(LerpColors(_color1, _color2));
  else
    StartTask(LerpColors(_color2, _color1));
}

// Each frame closes a growing part of the distance left, from wherever the last blend got to;
// the targets are approached, never set exactly.
platform::FrameTask Colorizer::LerpColors(platform::Color color1, platform::Color color2) {
  _progress = 0.0f;
  _state = !_state;
  while (_progress < 1.0f) {
    _lerpedColor1 = platform::Lerp(_lerpedColor1, color2, _progress);
    _lerpedColor2 = platform::Lerp(_lerpedColor2, color1, _progress);
    Colorize(_lerpedColor1, _lerpedColor2);
    _progress += platform::Time::deltaTime / _lerpSpeed;
    co_await platform::NextFrame();
  }
}

void Colorizer::SetWeapon(platform::SceneObject* model) {
  _weapon = model->GetComponentInChildren<platform::SpriteRenderer>();
  _weaponFx = platform::ParticleSystem::ActiveInChildren(*model);
}
