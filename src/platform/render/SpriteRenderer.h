#pragma once
#include <optional>

#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/ResetOnCopy.h"
#include "platform/render/SpritePlacement.h"
#include "platform/render/WorldDrawable.h"

namespace platform {

// Draws a sprite at its object's world position, rotation and scale, about the sprite's pivot.
// A negative scale mirrors the picture, as do flipX and flipY. A component may adjust where the
// picture lands on screen (SetAdjuster) while the object itself stays put.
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

  // Where the picture lands against `viewport` for a cell of the sprite's picture, after the
  // adjuster; none when nothing would be drawn.
  std::optional<SpritePlacement> Placement(const Camera& camera, const SDL_Rect& viewport, SDL_Rect cell) const;
  // The adjuster lives on the same object (or one that outlives this renderer's drawing); a
  // spawned copy starts without one.
  void SetAdjuster(const PlacementAdjuster* adjuster) { *_adjuster = adjuster; }

 private:
  ResetOnCopy<const PlacementAdjuster*> _adjuster;
};

}  // namespace platform
