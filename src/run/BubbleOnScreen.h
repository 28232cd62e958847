#pragma once
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "platform/render/SpritePlacement.h"

namespace platform {
class SpriteRenderer;
}

// Draws a target's phrase bubble so that it can be read: upright, at its authored place beside
// the face as if the target did not spin, and moved the least that keeps it wholly inside the
// camera's view. Only the picture moves: the bubble's object, and the cut box on it, turn with
// the target as before, so what can be cut is unchanged.
class BubbleOnScreen : public platform::Component, public platform::PlacementAdjuster {
 public:
  static void Describe(platform::TypeBuilder<BubbleOnScreen>& t);

  void Awake() override;
  void OnDestroy() override;

  void Adjust(platform::SpritePlacement& placement, const platform::Camera& camera,
              const SDL_Rect& viewport) const override;

 private:
  platform::SpriteRenderer* _renderer = nullptr;  // unset: the one on this object
  float _margin = 0.1f;                            // world units kept free along the view's edges
};
