#pragma once
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"

// Turns multi-touch input off when first started: one finger plays, a second one is ignored.
class MultitouchDisabler : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<MultitouchDisabler>& t);

  void Start() override;
};
