/*
 * Moves the shared frame clock on, capping real time before scaling it.
 */
#include "platform/core/Time.h"

#include <algorithm>

namespace platform {

void Time::Advance(double realSeconds) {
  // With the default cap a 2 s stall counts as 1/3 s, and at timeScale 0.5 scaled time moves 1/6
  // s. A negative interval counts as 0.
  const double capped = std::clamp(realSeconds, 0.0, static_cast<double>(maximumDeltaTime));
  unscaledDeltaTime = static_cast<float>(capped);
  deltaTime = static_cast<float>(capped * timeScale);
  unscaledTime += capped;
  time += capped * timeScale;
  ++frameCount;
}

void Time::AdvancePaused(double realSeconds) {
  const double capped = std::clamp(realSeconds, 0.0, static_cast<double>(maximumDeltaTime));
  unscaledDeltaTime = static_cast<float>(capped);
  deltaTime = 0.0f;
  unscaledTime += capped;
  ++frameCount;
}

void Time::Reset() {
  deltaTime = unscaledDeltaTime = 0.0f;
  timeScale = 1.0f;
  fixedDeltaTime = 0.02f;
  maximumDeltaTime = 1.0f / 3.0f;
  time = unscaledTime = 0.0;
  frameCount = 0;
}

}  // namespace platform
