#pragma once
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/WorldDrawable.h"

namespace platform {

// Draws a sprite at its object's world position, rotation and scale, about the sprite's pivot.
// A negative scale mirrors the picture, as do flipX and flipY.
class SpriteRenderer : public Component, public WorldDrawable {
 public:
  static void Describe(TypeBuilder<SpriteRenderer>& t);

  const Sprite* sprite = nullptr;
  Color color{};  // multiplies the picture
  int sortingOrder = 0;
  bool flipX = false;
  bool flipY = false;

  int SortingOrder() const override { return sortingOrder; }
  void Draw(Renderer& renderer, const Camera& camera) override;
};

}  // namespace platform
