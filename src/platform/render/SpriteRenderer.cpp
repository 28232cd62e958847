/*
 * Turns an object's transform and sprite into a box in output pixels and hands it to the renderer.
 * Draw passes the viewport and the sprite's source cell to Placement, which works out size,
 * mirroring, pivot and angle, then lets the adjuster change the result. An empty placement means
 * nothing is drawn.
 */
#include "platform/render/SpriteRenderer.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace platform {

MOODCUT_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& t) {
  t.Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("sortingOrder", &SpriteRenderer::sortingOrder)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY);
}

std::optional<SpritePlacement> SpriteRenderer::Placement(const Camera& camera, const SDL_Rect& viewport,
                                                        SDL_Rect cell) const {
  if (!sprite || sprite->pixelsPerUnit <= 0.0f) return std::nullopt;
  const Transform& transform = gameObject().transform();
  const Vec3 scale = transform.LossyScale();
  if (scale.x == 0.0f || scale.y == 0.0f) return std::nullopt;

  // Output pixels per picture pixel: 50 from the camera over a sprite's 100 gives 0.5, so a cell
  // 64 wide at scale.x -2 is 64 * 0.5 * 2 = 64 wide.
  const float pixelsPerWorldUnit = camera.PixelsPerUnit(viewport) / sprite->pixelsPerUnit;
  const float w = cell.w * pixelsPerWorldUnit * std::fabs(scale.x);
  const float h = cell.h * pixelsPerWorldUnit * std::fabs(scale.y);
  SpritePlacement placement;
  // The size above is kept positive, so the sign of the scale counts only here; flipX together
  // with a negative scale.x cancels out.
  placement.mirrorX = flipX != (scale.x < 0);
  placement.mirrorY = flipY != (scale.y < 0);
  // The pivot, measured from the top left of the drawn box, moves with the mirroring.
  placement.centre = {(placement.mirrorX ? 1.0f - sprite->pivot.x : sprite->pivot.x) * w,
                      (placement.mirrorY ? sprite->pivot.y : 1.0f - sprite->pivot.y) * h};
  const Vec3 position = transform.Position();
  const SDL_FPoint at = camera.WorldToScreen({position.x, position.y}, viewport);
  placement.dest = {at.x - placement.centre.x, at.y - placement.centre.y, w, h};
  // World angles turn counter-clockwise with y up; SDL turns clockwise with y down.
  placement.angle = -transform.RotationZ();
  // Runs last, so the adjuster gets the finished box, centre and angle.
  if (*_adjuster) (*_adjuster)->Adjust(placement, camera, viewport);
  return placement;
}

void SpriteRenderer::Draw(Renderer& renderer, const Camera& camera) {
  if (!sprite || color.a <= 0.0f) return;
  const std::optional<SpritePlacement> at = Placement(camera, renderer.Viewport(), renderer.SourceRect(*sprite));
  if (!at) return;
  renderer.DrawSprite(*sprite, at->dest, color, at->angle, &at->centre, at->mirrorX, at->mirrorY);
}

}  // namespace platform
