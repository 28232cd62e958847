/*
 * Owns a surface, the SDL software renderer on it and the Renderer that draws through them.
 */
#include "platform/render/SurfaceCanvas.h"

namespace platform {

SurfaceCanvas::SurfaceCanvas(int width, int height, bool drawDirectly) {
  _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (_surface) _sdl = SDL_CreateSoftwareRenderer(_surface);
  // Also reached when the surface failed, as _sdl is then still null. A surface without a renderer
  // is kept until the destructor frees it.
  if (!_sdl) return;
  _renderer = std::make_unique<Renderer>(_sdl, drawDirectly ? _surface : nullptr);
  _renderer->SetViewport({0, 0, width, height});
}

SDL_Surface* SurfaceCanvas::surface() const {
  if (_renderer) _renderer->Flush();
  return _surface;
}

SDL_Renderer* SurfaceCanvas::sdl() const {
  if (_renderer) _renderer->Flush();
  return _sdl;
}

SurfaceCanvas::~SurfaceCanvas() {
  _renderer.reset();  // lands what it still holds
  if (_sdl) SDL_DestroyRenderer(_sdl);
  if (_surface) SDL_FreeSurface(_surface);
}

}  // namespace platform
