#pragma once
#include <SDL.h>

#include "platform/render/PixelImage.h"
#include "platform/render/PixelMath.h"

namespace platform {

// Where and how a picture lands: an upright box of output pixels, turned `angleDegrees`
// clockwise about `centre` (relative to the box), mirrored inside the box. SDL_RenderCopyEx's
// conventions.
struct Placement {
  SDL_FRect box{};
  float angleDegrees = 0.0f;
  SDL_FPoint centre{};
  bool flipX = false;
  bool flipY = false;
};

// Draws straight into an ARGB8888 surface (the offscreen frame), with blending the way SDL's
// BLEND mode does it: every call is clipped to `clip`, in surface pixels.
class SoftwareTarget {
 public:
  explicit SoftwareTarget(SDL_Surface* surface) : _surface(surface) {}
  SDL_Surface* Surface() const { return _surface; }
  // Only a 32-bit ARGB surface is drawn on directly.
  static bool Supports(const SDL_Surface* surface);

  // A premultiplied colour over the rectangle (copied when opaque).
  void Fill(const SDL_Rect& rect, Uint32 colour, const SDL_Rect& clip);
  // The picture, unscaled, with its top left at (x, y).
  void Blit(const PixelImage& image, int x, int y, const pixel::Modulation& tint, const SDL_Rect& clip);
  // The picture stretched over a placement, filtered bilinearly; its edges fade over one pixel.
  void Draw(const PixelImage& image, const Placement& placement, const pixel::Modulation& tint, const SDL_Rect& clip);

 private:
  Uint32* Row(int y) const {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(_surface->pixels) + static_cast<ptrdiff_t>(y) * _surface->pitch);
  }
  // The clip limited to the surface; false when nothing is left.
  bool Bound(SDL_Rect& rect, const SDL_Rect& clip) const;

  SDL_Surface* _surface;
};

}  // namespace platform
