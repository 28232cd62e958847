#pragma once
#include "platform/core/FrameTask.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"

// One frame of the linear scale tweens of buttons and pop-ins: the scale for the progress so far
// (clamped, so a long frame never overshoots), then the progress moved on by this frame's scaled
// time. Callers loop while progress <= 1, waiting a frame after each step, then set the end scale.
inline void StepScaleTween(platform::Vec3& scale, platform::Vec3 from, platform::Vec3 to, float& progress,
                           float speed) {
  scale = platform::Lerp(from, to, platform::Clamp01(progress));
  progress += platform::Time::deltaTime * speed;
}

// A whole one-way tween as a frame task: the scale snaps to `from`, grows linearly towards `to`
// on scaled time, and ends exactly at `to`. The references must outlive the task (members of the
// component that owns it, and the transform it animates).
inline platform::FrameTask ScaleTween(platform::Vec3& scale, platform::Vec3 from, platform::Vec3 to, float& progress,
                                      float speed) {
  scale = from;
  progress = 0.0f;
  while (progress <= 1.0f) {
    StepScaleTween(scale, from, to, progress, speed);
    co_await platform::NextFrame();
  }
  scale = to;
}
