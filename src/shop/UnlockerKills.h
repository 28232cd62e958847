#pragma once
#include "platform/core/SceneObject.h"
#include "platform/core/Component.h"
#include "platform/core/EventChannel.h"

// Unlocks the next weapon of the kills list when the kill total reaches it.
// For now this declares the channels it raises, so that their listeners can be built.
class UnlockerKills : public platform::Component {
 public:
  static inline platform::EventChannel<int> onUnlock{"UnlockerKills.onUnlock"};
  static inline platform::EventChannel<int> onSelect{"UnlockerKills.onSelect"};
  static inline platform::EventChannel<platform::SceneObject*> onEquip{"UnlockerKills.onEquip"};
};
