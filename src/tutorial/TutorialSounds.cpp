#include "tutorial/TutorialSounds.h"

#include <utility>

#include "platform/audio/AudioSource.h"
#include "run/Emoji.h"
#include "run/Weapon.h"

MOODCUT_COMPONENT(TutorialSounds);

void TutorialSounds::Describe(platform::TypeBuilder<TutorialSounds>& t) {
  t.Field("_attack1", &TutorialSounds::_attack1)
      .Field("_attack2", &TutorialSounds::_attack2)
      .Field("_killEnemy", &TutorialSounds::_killEnemy)
      .Field("_killGem", &TutorialSounds::_killGem)
      .Field("_tutorialFinish", &TutorialSounds::_tutorialFinish);
}

// The trace names each sound after the field that holds it.
void TutorialSounds::Awake() {
  const std::pair<platform::AudioSource*, const char*> named[] = {{_attack1, "_attack1"},
                                                                 {_attack2, "_attack2"},
                                                                 {_killEnemy, "_killEnemy"},
                                                                 {_killGem, "_killGem"},
                                                                 {_tutorialFinish, "_tutorialFinish"}};
  for (const auto& [source, name] : named)
    if (source) source->traceName = name;
}

// Joined when first enabled and left when destroyed.
void TutorialSounds::OnEnable() {
  JoinOnce(Weapon::onAttack, &TutorialSounds::OnAttack);
  JoinOnce(Emoji::onKill, &TutorialSounds::OnFx);
  JoinOnce(Emoji::onMiss, &TutorialSounds::OnMiss);
}

// Play restarts a sound that is still playing.
void TutorialSounds::Play(platform::AudioSource* source) {
  if (source) source->Play();
}

void TutorialSounds::OnAttack(bool attack) { Play(attack ? _attack1 : _attack2); }

void TutorialSounds::OnFx(Emotion emotion) {
  if (emotion == Emotion::Gem) Play(_killGem);
  if (emotion == Emotion::Enemy) Play(_killEnemy);
}

// The first miss of the scene is silent.
void TutorialSounds::OnMiss() {
  if (_missCount == 0) {
    _missCount = 1;
    return;
  }
  Play(_tutorialFinish);
}
