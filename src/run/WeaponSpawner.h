#pragma once
#include "platform/core/SceneObject.h"
#include "platform/core/Component.h"
#include "platform/core/EventChannel.h"

// Spawns the equipped weapon's model under the pivot and remembers which it is.
// For now this declares the channels it raises, so that their listeners can be built.
class WeaponSpawner : public platform::Component {
 public:
  static inline platform::EventChannel<platform::SceneObject*> onWeaponSwitch{"WeaponSpawner.onWeaponSwitch"};
};
