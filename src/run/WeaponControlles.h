#pragma once
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "platform/core/EventChannel.h"

// The tap area: a pointer going down anywhere on it asks for a swing.
class WeaponControlles : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<WeaponControlles>& t);

  static inline platform::EventChannel<> onAttack{"WeaponControlles.onAttack"};

  void OnPointerDown(const platform::PointerEvent& event) override;
};
