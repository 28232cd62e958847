#pragma once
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
