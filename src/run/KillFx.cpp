/*
 * Plays its particle system when Emoji::onKill reports a kill of its own kind. It listens only
 * while enabled, and without a particle system it does nothing.
 */
#include "run/KillFx.h"

#include "platform/core/SceneObject.h"
#include "platform/render/ParticleSystem.h"
#include "run/Emoji.h"

MOODCUT_COMPONENT(KillFx);

void KillFx::Describe(platform::TypeBuilder<KillFx>& t) {
  t.Field("_emotion", &KillFx::_emotion).Field("_particles", &KillFx::_particles);
}

void KillFx::Awake() {
  if (!_particles) _particles = gameObject().GetComponent<platform::ParticleSystem>();
}

void KillFx::OnEnable() { JoinWhileEnabled(Emoji::onKill, &KillFx::ShowFX); }

void KillFx::ShowFX(Emotion emotion) {
  if (emotion == _emotion && _particles) _particles->Play();
}
