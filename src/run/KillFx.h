#pragma once
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "run/Emotion.h"

namespace platform {
class ParticleSystem;
}

// A particle burst for one kind of kill, played where it stands in the scene.
class KillFx : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<KillFx>& t);

  void Awake() override;
  void OnEnable() override;

 private:
  friend struct KillFxTestAccess;

  void ShowFX(Emotion emotion);

  Emotion _emotion = Emotion::Enemy;
  platform::ParticleSystem* _particles = nullptr;  // unset: the one on this object
};
