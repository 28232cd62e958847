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

void SpriteRenderer::Draw(Renderer& renderer, const Camera& camera) {
  if (!sprite || color.a <= 0.0f || sprite->pixelsPerUnit <= 0.0f) return;
  const Transform& transform = gameObject().transform();
  const Vec3 scale = transform.LossyScale();
  if (scale.x == 0.0f || scale.y == 0.0f) return;

  const SDL_Rect cell = renderer.SourceRect(*sprite);
  const float pixelsPerWorldUnit = camera.PixelsPerUnit(renderer.Viewport()) / sprite->pixelsPerUnit;
  const float w = cell.w * pixelsPerWorldUnit * std::fabs(scale.x);
  const float h = cell.h * pixelsPerWorldUnit * std::fabs(scale.y);
  const bool mirrorX = flipX != (scale.x < 0), mirrorY = flipY != (scale.y < 0);
  // The pivot, measured from the top left of the drawn box, moves with the mirroring.
  const float pivotX = (mirrorX ? 1.0f - sprite->pivot.x : sprite->pivot.x) * w;
  const float pivotY = (mirrorY ? sprite->pivot.y : 1.0f - sprite->pivot.y) * h;

  const Vec3 position = transform.Position();
  const SDL_FPoint at = camera.WorldToScreen({position.x, position.y}, renderer.Viewport());
  const SDL_FRect dest{at.x - pivotX, at.y - pivotY, w, h};
  const SDL_FPoint centre{pivotX, pivotY};
  // World angles turn counter-clockwise with y up; SDL turns clockwise with y down.
  renderer.DrawSprite(*sprite, dest, color, -transform.RotationZ(), &centre, mirrorX, mirrorY);
}

}  // namespace platform
