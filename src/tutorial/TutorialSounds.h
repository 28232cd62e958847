#pragma once
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "run/Emotion.h"

namespace platform {
class AudioSource;
}

// The tutorial's sounds: swings, cuts, and from the second miss on the finish sound. They play
// whatever the sound switch of the settings says.
class TutorialSounds : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<TutorialSounds>& t);

  void Awake() override;
  void OnEnable() override;

 private:
  void OnAttack(bool attack);
  void OnFx(Emotion emotion);
  void OnMiss();
  static void Play(platform::AudioSource* source);

  platform::AudioSource* _attack1 = nullptr;  // a true attack flag
  platform::AudioSource* _attack2 = nullptr;  // a false attack flag
  platform::AudioSource* _killEnemy = nullptr;
  platform::AudioSource* _killGem = nullptr;
  platform::AudioSource* _tutorialFinish = nullptr;
  int _missCount = 0;
};
