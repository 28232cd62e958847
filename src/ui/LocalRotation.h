#pragma once
#include "platform/core/Math.h"
#include "platform/core/Transform.h"

// Turns an object in its own frame by Euler angles in degrees. The world is flat, so only z
// shows, but x and y are kept turning too for whoever reads them.
inline void RotateLocal(platform::Transform& transform, platform::Vec3 degrees) {
  transform.localEulerAngles = transform.localEulerAngles + degrees;
}
