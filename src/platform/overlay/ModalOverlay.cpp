/*
 * Scales a reference-canvas rectangle, then shifts it by the viewport's corner: at scale 0.5, x
 * 100 becomes v.x + 50.
 */
#include "platform/overlay/ModalOverlay.h"

#include "platform/render/Renderer.h"

namespace platform {

SDL_FRect ModalOverlay::CanvasRect(const Renderer& renderer, const SDL_FRect& canvas) {
  const float s = renderer.CanvasScale();
  const SDL_Rect v = renderer.Viewport();
  return SDL_FRect{v.x + canvas.x * s, v.y + canvas.y * s, canvas.w * s, canvas.h * s};
}

}  // namespace platform
