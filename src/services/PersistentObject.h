#pragma once
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"

// Keeps its scene object (a top-level one) alive across scene loads.
class PersistentObject : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<PersistentObject>& t);

  void Awake() override;
};
