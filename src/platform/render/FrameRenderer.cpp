/*
 * Builds a frame from back to front, so the order of the calls in DrawFrame is the stacking order.
 * The clip is lifted for the bars, narrowed to the viewport for everything drawn after them, and
 * lifted again before EndFrame. The overlays live in one list shared by the whole program, which
 * only grows.
 */
#include "platform/render/FrameRenderer.h"

#include <algorithm>
#include <vector>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Gui.h"
#include "platform/render/Renderer.h"
#include "platform/render/WorldDrawable.h"

namespace platform {

namespace {
std::vector<std::function<void(World&, Renderer&)>>& Overlays() {
  // Built on first use, so an AddOverlay from another static initialiser finds a constructed list.
  static std::vector<std::function<void(World&, Renderer&)>> overlays;
  return overlays;
}

void DrawWorld(World& world, Renderer& renderer, const Camera& camera) {
  // Reused between frames to save allocations. A Draw must not start another DrawWorld on this
  // thread, as that would clear the list being walked.
  static thread_local std::vector<WorldDrawable*> drawables;
  drawables.clear();
  // The cast crosses from the drawable interface to the component behind it, so each drawable must
  // also be a Component.
  for (WorldDrawable* d : world.FindObjectsOfType<WorldDrawable>())
    if (dynamic_cast<Component*>(d)->isActiveAndEnabled()) drawables.push_back(d);
  std::sort(drawables.begin(), drawables.end(), [](const WorldDrawable* a, const WorldDrawable* b) {
    // std::sort is not stable; without the serial as tie-break, drawables of equal order could
    // swap places between frames.
    if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
    return a->CreationSerial() < b->CreationSerial();
  });
  for (WorldDrawable* d : drawables) d->Draw(renderer, camera);
}
}  // namespace

void FrameRenderer::AddOverlay(std::function<void(World&, Renderer&)> overlay) { Overlays().push_back(std::move(overlay)); }

void FrameRenderer::DrawFrame(World& world, Renderer& renderer) {
  SDL_Renderer* sdl = renderer.Sdl();
  SDL_RenderSetViewport(sdl, nullptr);  // we draw in output pixels; the viewport is ours to place
  SDL_RenderSetClipRect(sdl, nullptr);
  const SDL_Rect viewport = renderer.Viewport();
  int outputW = 0, outputH = 0;
  SDL_GetRendererOutputSize(sdl, &outputW, &outputH);
  // Black bars only where the viewport leaves some: the background covers the rest anyway.
  if (viewport.x > 0 || viewport.y > 0 || viewport.x + viewport.w < outputW || viewport.y + viewport.h < outputH) {
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
  }
  SDL_RenderSetClipRect(sdl, &viewport);
  const Camera* camera = Camera::Main(world);
  const SDL_FRect area{static_cast<float>(viewport.x), static_cast<float>(viewport.y), static_cast<float>(viewport.w),
                       static_cast<float>(viewport.h)};
  // Without a camera the area is black and the world is skipped, but overlays and labels are still
  // drawn.
  Color background = camera ? camera->backgroundColor : Color{0, 0, 0, 1};
  background.a = 1;  // a clear colour covers; it does not blend with the bars' black
  renderer.FillRect(area, background);
  if (camera) DrawWorld(world, renderer, *camera);
  for (auto& overlay : Overlays()) overlay(world, renderer);
  Gui::DrawLabels(renderer);

  SDL_RenderSetClipRect(sdl, nullptr);
  renderer.EndFrame();
}

}  // namespace platform
