#pragma once
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/UiGeometry.h"

namespace platform {

class Renderer;

// A visible piece of a canvas (image, text): a colour, and whether it takes pointer hits.
class Graphic : public Component {
 public:
  Color color{};
  bool raycastTarget = true;

  // Draws into the node's rectangle; groupAlpha multiplies the colour's alpha.
  virtual void Draw(Renderer& renderer, const UiNode& node, float groupAlpha) const = 0;

 protected:
  template <class T>
  static void DescribeGraphic(TypeBuilder<T>& t) {
    t.Field("color", static_cast<Color T::*>(&Graphic::color))
        .Field("raycastTarget", static_cast<bool T::*>(&Graphic::raycastTarget));
  }
  Color TintWith(float groupAlpha) const { return {color.r, color.g, color.b, color.a * groupAlpha}; }
};

}  // namespace platform
