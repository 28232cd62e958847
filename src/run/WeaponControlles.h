#pragma once
#include "platform/core/Component.h"
#include "platform/core/EventChannel.h"

// The tap area: a pointer going down anywhere on it asks for a swing.
// For now this declares the channels it raises, so that their listeners can be built.
class WeaponControlles : public platform::Component {
 public:
  static inline platform::EventChannel<> onAttack{"WeaponControlles.onAttack"};
};
