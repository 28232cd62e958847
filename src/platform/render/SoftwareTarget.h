#pragma once
#include <SDL.h>

#include <memory>
#include <optional>

#include "platform/render/PixelImage.h"
#include "platform/render/PixelMath.h"

namespace platform {

inline bool SameColour(const SDL_Color& a, const SDL_Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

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

// One draw into the target worked out ahead of its pixels: which output pixels it may touch
// (within the clip and the surface) and how each row of them is made. Every row depends only on
// the draw and its own position, so rows can be played in any order, a band at a time.
struct TargetDraw {
  enum class Kind : Uint8 { Fill, Blit, Filter, Triangle };
  Kind kind = Kind::Fill;
  SDL_Rect rect{};
  Uint32 colour = 0;                         // Fill: premultiplied
  std::shared_ptr<const PixelImage> image;   // Blit, Filter: held until played
  int x = 0, y = 0;                          // Blit: where the picture's top left lands
  pixel::Modulation tint;                    // Blit, Filter
  // Filter: picture coordinates at output pixel (x, y) are (u0 + ux x + uy y, v0 + vx x + vy y);
  // du, dv the 16.16 steps along a row.
  double u0 = 0, v0 = 0, ux = 0, uy = 0, vx = 0, vy = 0;
  Sint32 du = 0, dv = 0;
  // Triangle: the corners' edge functions at the centre of rect's top left pixel, in half pixels,
  // and their steps a pixel right and a pixel down; a pixel is inside where every one (with the
  // top-left rule's bias) is at least 0, and its colour is the corners' mixed by them.
  struct Edges {
    Sint32 at[3], right[3], down[3], bias[3];
    SDL_Color colour[3];
    Sint64 area;  // twice the triangle's, in half pixels: the three functions add up to it
    bool uniform;
    bool linear;  // no function wraps around over rect: each row's inside is worked out, not tested
  } edges{};
};

// Draws straight into an ARGB8888 surface (the offscreen frame), with blending the way SDL's
// BLEND mode does it: every call is clipped to `clip`, in surface pixels. A draw is planned
// (on the thread that draws the frame: nothing is left to work out while it plays) and then
// played, whole or a band of rows at a time.
class SoftwareTarget {
 public:
  explicit SoftwareTarget(SDL_Surface* surface) : _surface(surface) {}
  SDL_Surface* Surface() const { return _surface; }
  // Only a 32-bit ARGB surface is drawn on directly.
  static bool Supports(const SDL_Surface* surface);

  // Nothing when the draw would change no pixel.
  // A premultiplied colour over the rectangle (copied when opaque).
  std::optional<TargetDraw> PlanFill(const SDL_Rect& rect, Uint32 colour, const SDL_Rect& clip) const;
  // The picture, unscaled, with its top left at (x, y).
  std::optional<TargetDraw> PlanBlit(std::shared_ptr<const PixelImage> image, int x, int y,
                                     const pixel::Modulation& tint, const SDL_Rect& clip) const;
  // The picture stretched over a placement, filtered bilinearly; its edges fade over one pixel.
  // The picture's flat areas are worked out here when it has none yet.
  std::optional<TargetDraw> PlanDraw(std::shared_ptr<const PixelImage> image, const Placement& placement,
                                     const pixel::Modulation& tint, const SDL_Rect& clip) const;

  // A triangle of corners in output pixels (truncated to whole ones) with a colour each, blended
  // over the frame as SDL's software renderer blends its geometry.
  std::optional<TargetDraw> PlanTriangle(const SDL_FPoint corners[3], const SDL_Color colours[3],
                                         const SDL_Rect& clip) const;

  // The draw's rows from `top` up to (not including) `bottom`.
  void Play(const TargetDraw& draw, int top, int bottom) const;
  void Play(const TargetDraw& draw) const { Play(draw, draw.rect.y, draw.rect.y + draw.rect.h); }

 private:
  Uint32* Row(int y) const {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(_surface->pixels) + static_cast<ptrdiff_t>(y) * _surface->pitch);
  }
  // The clip limited to the surface; false when nothing is left.
  bool Bound(SDL_Rect& rect, const SDL_Rect& clip) const;
  void PlayTriangle(const TargetDraw& draw, int top, int bottom) const;

  SDL_Surface* _surface;
};

}  // namespace platform
