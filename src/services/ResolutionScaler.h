#pragma once
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"

// Renders at a fraction of the screen's native resolution (both sides scaled by `_scale`),
// set when created; the picture is scaled up to the screen.
class ResolutionScaler : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<ResolutionScaler>& t);

  // The rendering size for a screen: each side times the scale, truncated toward zero.
  static int Scaled(int pixels, float scale);

  void Awake() override;

 private:
  float _scale = 0.75f;
};
