#pragma once
#include "platform/ui/Graphic.h"

namespace platform {

// A sprite (or, without one, a plain coloured rectangle) stretched over its rectangle. A fill
// amount below 1 shows only the left part; sliced keeps the sprite's border corners unstretched.
class Image : public Graphic {
 public:
  static void Describe(TypeBuilder<Image>& t);

  const Sprite* sprite = nullptr;
  float fillAmount = 1.0f;  // 0..1, horizontal from the left
  bool sliced = false;

  void Draw(Renderer& renderer, const UiNode& node, float groupAlpha) const override;
};

}  // namespace platform
