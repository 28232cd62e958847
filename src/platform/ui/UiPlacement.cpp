/*
 * Splits a node's map into scale, turn and vertical mirroring, then scales the result from canvas
 * to output pixels and shifts it by the viewport.
 */
#include "platform/ui/UiPlacement.h"

#include <cmath>

#include "platform/render/Renderer.h"

namespace platform {

std::optional<OutputPlacement> PlaceOnOutput(const UiNode& node, const Renderer& renderer) {
  const UiAffine& m = node.toCanvas;
  const UiRect& r = node.rect;
  const float sx = std::hypot(m.a, m.b);
  if (sx == 0.0f || r.w <= 0.0f || r.h <= 0.0f) return std::nullopt;
  // The determinant keeps the sign: a map mirrored in x (a -1, d 1) gives sx 1 and sy -1, drawn as
  // a 180 degree turn plus the flip.
  float sy = m.Determinant() / sx;
  if (sy == 0.0f) return std::nullopt;

  OutputPlacement out;
  out.flipY = sy < 0.0f;  // a mirrored map: a turn plus a vertical flip
  sy = std::fabs(sy);
  out.angleDegrees = std::atan2(m.b, m.a) / kDegToRad;

  const float left = r.x * sx;
  const float top = out.flipY ? -(r.y + r.h) * sy : r.y * sy;
  const Vec2 pivot = node.PivotOnCanvas();
  const float k = renderer.CanvasScale();
  const SDL_Rect viewport = renderer.Viewport();
  out.dest = {viewport.x + (pivot.x + left) * k, viewport.y + (pivot.y + top) * k, r.w * sx * k, r.h * sy * k};
  out.centre = {-left * k, -top * k};
  out.scaleY = sy * k;
  return out;
}

}  // namespace platform
