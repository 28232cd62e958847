/*
 * One frame task, started in OnEnable and stopped in OnDisable, runs the whole pulse cycle.
 */
#include "ui/PulseScaler.h"

#include "ui/ScaleTween.h"

void PulseScaler::Awake() {
  if (!_transform) _transform = &gameObject();
}

void PulseScaler::OnEnable() {
  Scale() = _initialScale;
  StartTask(LerpScale());
}

void PulseScaler::OnDisable() {
  // The task may be stopped in mid-pulse, so the rest scale is restored after it.
  StopAllTasks();
  Scale() = _initialScale;
}

platform::FrameTask PulseScaler::LerpScale() {
  while (isActive) {
    for (int pulse = 0; pulse < _count; ++pulse) {
      Scale() = _initialScale;
      _progress = 0.0f;
      // At speed 5 each half takes about 0.2 s, so a group of two pulses lasts about 0.8 s.
      while (_progress <= 1.0f) {
        StepScaleTween(Scale(), _initialScale, _finalScale, _progress, _speed);
        co_await platform::NextFrame();
      }
      Scale() = _finalScale;
      _progress = 0.0f;
      while (_progress <= 1.0f) {
        StepScaleTween(Scale(), _finalScale, _initialScale, _progress, _speed);
        co_await platform::NextFrame();
      }
      Scale() = _initialScale;
    }
    // With a _count of 0 this is the loop's only suspension point.
    co_await platform::WaitForSeconds(_delay);
  }
  Scale() = _initialScale;
}
