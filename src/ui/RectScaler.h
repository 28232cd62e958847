#pragma once
#include "ui/PulseScaler.h"

// A pulsing object (see PulseScaler); content picks this name or the other freely.
class RectScaler : public PulseScaler {
 public:
  static void Describe(platform::TypeBuilder<RectScaler>& t) { DescribePulse(t); }
};
