#pragma once
// A 1080 x 1920 surface drawn by the software path (the screenshot and offscreen output), whose
// Renderer the runtime draws with while it lives. Made after the runtime and gone before it.
#include <SDL.h>

#include "platform/host/Runtime.h"
#include "platform/render/Renderer.h"
#include "platform/render/SurfaceCanvas.h"

namespace bench {

struct Offscreen {
  platform::Runtime& runtime;
  platform::SurfaceCanvas canvas;
  SDL_Surface* surface = canvas.surface();
  platform::Renderer* renderer = canvas.renderer();
  // drawDirectly: the Renderer draws straight into the surface (the path of --screenshot and
  // --render); otherwise through SDL's software renderer.
  explicit Offscreen(platform::Runtime& drawingRuntime, bool drawDirectly = false)
      : runtime(drawingRuntime), canvas(1080, 1920, drawDirectly) {
    runtime.DrawWith(renderer);
  }
  ~Offscreen() { runtime.StopDrawingWith(*renderer); }
  Offscreen(const Offscreen&) = delete;
  Offscreen& operator=(const Offscreen&) = delete;
};

}  // namespace bench
