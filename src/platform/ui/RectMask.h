#pragma once
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"

namespace platform {

// Clips the drawing and the pointer hits of its subtree to its own rectangle (the upright bounds
// on the canvas), e.g. the viewport of a scroll view.
class RectMask final : public Component {
 public:
  static void Describe(TypeBuilder<RectMask>& t);
};

}  // namespace platform
