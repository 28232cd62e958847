#pragma once
#include <SDL.h>

#include <memory>

#include "platform/render/Renderer.h"

namespace platform {

// An ARGB surface with SDL's software renderer and a Renderer on it, its viewport the whole
// surface: how the offscreen frame, the window's software frame, test canvases and benchmarks
// draw. `drawDirectly`: the Renderer is handed the surface and draws into it itself (see Renderer).
// When SDL cannot make the surface or its renderer, the canvas is empty: ok() is false and
// SDL_GetError() says why.
class SurfaceCanvas {
 public:
  SurfaceCanvas(int width, int height, bool drawDirectly);
  ~SurfaceCanvas();
  SurfaceCanvas(const SurfaceCanvas&) = delete;
  SurfaceCanvas& operator=(const SurfaceCanvas&) = delete;

  bool ok() const { return _renderer != nullptr; }
  // The surface and its SDL renderer, to read or to draw with: every draw the Renderer was asked
  // for lands first.
  SDL_Surface* surface() const;
  SDL_Renderer* sdl() const;
  Renderer* renderer() const { return _renderer.get(); }

 private:
  SDL_Surface* _surface = nullptr;
  SDL_Renderer* _sdl = nullptr;
  std::unique_ptr<Renderer> _renderer;  // gone before the SDL renderer and the surface it draws on
};

}  // namespace platform
