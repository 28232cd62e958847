#pragma once
#include "ui/PulseScaler.h"

// A pulsing object (see PulseScaler); content picks this name or the other freely.
class ButtonScaler : public PulseScaler {
 public:
  static void Describe(platform::TypeBuilder<ButtonScaler>& t) { DescribePulse(t); }
};
