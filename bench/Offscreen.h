#pragma once
// A 1080 x 1920 surface drawn by the software path (the screenshot and offscreen output), whose
// Renderer the runtime draws with while it lives. Made after the runtime and gone before it.
#include <SDL.h>

#include <memory>

#include "platform/host/Runtime.h"
#include "platform/render/Renderer.h"

namespace bench {

struct Offscreen {
  platform::Runtime& runtime;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  std::unique_ptr<platform::Renderer> renderer;
  // drawDirectly: the Renderer draws straight into the surface (the path of --screenshot and
  // --render); otherwise through SDL's software renderer.
  explicit Offscreen(platform::Runtime& drawingRuntime, bool drawDirectly = false)
      : runtime(drawingRuntime), renderer(std::make_unique<platform::Renderer>(sdl, drawDirectly ? surface : nullptr)) {
    renderer->SetViewport({0, 0, 1080, 1920});
    runtime.DrawWith(renderer.get());
  }
  ~Offscreen() {
    runtime.StopDrawingWith(*renderer);
    renderer.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  Offscreen(const Offscreen&) = delete;
  Offscreen& operator=(const Offscreen&) = delete;
};

}  // namespace bench
