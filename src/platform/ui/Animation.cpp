/*
 * Plays one clip at a time by blending the object's scale, and its CanvasGroup's alpha if it has
 * one, between two end values. Play picks the clip and applies its start; each Update then
 * advances the time until the clip ends and _playing becomes null.
 */
#include "platform/ui/Animation.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"

namespace platform {

MOODCUT_DATA_ASSET(AnimationClip);
MOODCUT_COMPONENT(Animation);

void AnimationClip::Describe(TypeBuilder<AnimationClip>& t) {
  t.Field("name", &AnimationClip::name)
      .Field("length", &AnimationClip::length)
      .Field("fromScale", &AnimationClip::fromScale)
      .Field("toScale", &AnimationClip::toScale)
      .Field("fromAlpha", &AnimationClip::fromAlpha)
      .Field("toAlpha", &AnimationClip::toAlpha);
}

void Animation::Describe(TypeBuilder<Animation>& t) { t.Field("clips", &Animation::clips); }

const AnimationClip* Animation::Clip(const std::string& clipName) const {
  for (const AnimationClip* clip : clips)
    if (clip && clip->name == clipName) return clip;
  return nullptr;
}

bool Animation::Play(const std::string& clipName) {
  // An unknown name also stops the clip that was running, leaving the object as last applied.
  _playing = Clip(clipName);
  _time = 0.0f;
  if (!_playing) return false;
  Apply(0.0f);
  return true;
}

void Animation::Update() {
  if (!_playing) return;
  _time += Time::deltaTime;
  // A clip without a positive length jumps to its end on the first Update.
  const float t = _playing->length > 0.0f ? std::clamp(_time / _playing->length, 0.0f, 1.0f) : 1.0f;
  Apply(t);
  if (t >= 1.0f) _playing = nullptr;
}

void Animation::Apply(float t) {
  // Eases in and out: t = 0.25 gives 0.0625 * 2.5, about 0.156.
  const float eased = t * t * (3.0f - 2.0f * t);
  gameObject().transform().localScale = Lerp(_playing->fromScale, _playing->toScale, eased);
  if (auto* group = gameObject().GetComponent<CanvasGroup>())
    group->alpha = Lerp(_playing->fromAlpha, _playing->toAlpha, eased);
}

}  // namespace platform
