/*
 * Scale restarts a one-way tween of the target's local scale; Awake must have settled the target
 * before that.
 */
#include "ui/PopUpScaler.h"

#include "ui/ScaleTween.h"

MOODCUT_COMPONENT(PopUpScaler);

void PopUpScaler::Describe(platform::TypeBuilder<PopUpScaler>& t) {
  t.Field("_transform", &PopUpScaler::_transform)
      .Field("_initialScale", &PopUpScaler::_initialScale)
      .Field("_finalScale", &PopUpScaler::_finalScale)
      .Field("_speed", &PopUpScaler::_speed);
  t.Method("Scale", &PopUpScaler::Scale);
}

void PopUpScaler::Awake() {
  if (!_transform) _transform = &gameObject();
}

void PopUpScaler::Scale() {
  // Two running tweens would write the same scale and _progress, so the old one is stopped first.
  StopAllTasks();
  StartTask(LerpScale());
}

platform::FrameTask PopUpScaler::LerpScale() {
  return ScaleTween(_transform->transform().localScale, _initialScale, _finalScale, _progress, _speed);
}
