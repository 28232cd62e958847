#pragma once
#include <string>

#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "run/Emotion.h"

namespace platform {
class AudioSource;
}

// The run's sound effects: swings, cuts, a lost run and a kill-milestone unlock. Muted by the
// sound switch of the settings. (The buttons' press sound is ClickSound's.)
class Sounds : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<Sounds>& t);

  void Awake() override;
  void OnEnable() override;

 private:
  friend struct SoundsTestAccess;

  void SetVolume();
  void OnToggle(std::string key);
  void PlaySound(platform::AudioSource* source);
  void OnFx(Emotion emotion);
  void OnAttack(bool fromLeft);
  void OnMiss();
  void OnUnlock(int index);

  std::string _prefsKey = "soundOff";
  platform::AudioSource* _attack1 = nullptr;  // a swing from the left rest pose
  platform::AudioSource* _attack2 = nullptr;  // a swing from the right rest pose
  platform::AudioSource* _killEnemy1 = nullptr;
  platform::AudioSource* _killEnemy2 = nullptr;
  platform::AudioSource* _killGem = nullptr;
  platform::AudioSource* _gameOver = nullptr;
  platform::AudioSource* _unlock = nullptr;

  bool _soundOff = false;
};
