#pragma once
#include "platform/core/Component.h"
#include "platform/core/EventChannel.h"

// The swinging pivot: each tap swings it over the top to its other side.
// For now this declares the channels it raises, so that their listeners can be built.
class Weapon : public platform::Component {
 public:
  static inline platform::EventChannel<bool> onAttack{"Weapon.onAttack"};
};
