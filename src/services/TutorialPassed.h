#pragma once
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"

// Placed where passing the tutorial is reached: unlocks the tutorial achievement when first
// started. Repeating the unlock at a later start is harmless.
class TutorialPassed : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<TutorialPassed>&) {}
  void Start() override;
};

// The same as TutorialPassed, under the other name content may use.
class TutorialPassedUnlocker : public TutorialPassed {
 public:
  static void Describe(platform::TypeBuilder<TutorialPassedUnlocker>&) {}
};
