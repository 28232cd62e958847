#include "run/Sounds.h"

#include <utility>

#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/prefs/PrefsStore.h"
#include "run/Emoji.h"
#include "run/ShopChannels.h"
#include "run/Weapon.h"
#include "ui/Toggle.h"

MOODCUT_COMPONENT(Sounds);

void Sounds::Describe(platform::TypeBuilder<Sounds>& t) {
  t.Field("_prefsKey", &Sounds::_prefsKey)
      .Field("_attack1", &Sounds::_attack1)
      .Field("_attack2", &Sounds::_attack2)
      .Field("_killEnemy1", &Sounds::_killEnemy1)
      .Field("_killEnemy2", &Sounds::_killEnemy2)
      .Field("_killGem", &Sounds::_killGem)
      .Field("_gameOver", &Sounds::_gameOver)
      .Field("_unlock", &Sounds::_unlock);
}

// The trace names each sound after the field that holds it.
void Sounds::Awake() {
  SetVolume();
  const std::pair<platform::AudioSource*, const char*> named[] = {
      {_attack1, "_attack1"},       {_attack2, "_attack2"}, {_killEnemy1, "_killEnemy1"}, {_killEnemy2, "_killEnemy2"},
      {_killGem, "_killGem"},       {_gameOver, "_gameOver"}, {_unlock, "_unlock"}};
  for (const auto& [source, name] : named)
    if (source) source->traceName = name;
}

// Joined when first enabled and left only when destroyed: heard while disabled too.
void Sounds::OnEnable() {
  JoinOnce(Weapon::onAttack, &Sounds::OnAttack);
  JoinOnce(ShopChannels::killsUnlock, &Sounds::OnUnlock);
  JoinOnce(Emoji::onKill, &Sounds::OnFx);
  JoinOnce(Emoji::onMiss, &Sounds::OnMiss);
  JoinOnce(Toggle::onChangeValue, &Sounds::OnToggle);
}

void Sounds::SetVolume() { _soundOff = platform::PrefsStore::GetInt(_prefsKey) == 1; }

// The toggle stores its new value before it raises, so flipping keeps the flag in step.
void Sounds::OnToggle(std::string key) {
  if (key == _prefsKey) _soundOff = !_soundOff;
}

// A repeat restarts the sound rather than layering it.
void Sounds::PlaySound(platform::AudioSource* source) {
  if (_soundOff || !source) return;
  if (source->isPlaying()) source->Stop();
  source->Play();
}

void Sounds::OnFx(Emotion emotion) {
  if (emotion == Emotion::Enemy) {
    // Drawn whether or not sound is on, so that the switch does not change a seeded game.
    PlaySound(platform::Random::Value() > 0.5f ? _killEnemy1 : _killEnemy2);
  } else if (emotion == Emotion::Gem) {
    PlaySound(_killGem);
  }
}

void Sounds::OnAttack(bool fromLeft) { PlaySound(fromLeft ? _attack1 : _attack2); }

void Sounds::OnMiss() { PlaySound(_gameOver); }

// An unlock cuts the game-over sound short even when muted.
void Sounds::OnUnlock(int) {
  if (_gameOver && _gameOver->isPlaying()) _gameOver->Stop();
  PlaySound(_unlock);
}
