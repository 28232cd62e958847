#pragma once
// A PNG the game wrote (a screenshot), read back as pixels.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace test_support {

struct Rgb {
  int r = 0, g = 0, b = 0;
  int DistanceTo(const Rgb& o) const { return std::abs(r - o.r) + std::abs(g - o.g) + std::abs(b - o.b); }
};

// A PNG read back into memory, one colour per pixel.
class Picture {
 public:
  explicit Picture(const std::filesystem::path& file) {
    if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
      _surface.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0));
      SDL_FreeSurface(loaded);
    }
  }
  bool Loaded() const { return _surface != nullptr; }
  int Width() const { return _surface ? _surface->w : 0; }
  int Height() const { return _surface ? _surface->h : 0; }
  Rgb At(int x, int y) const {
    const auto* row = static_cast<const Uint8*>(_surface->pixels) + y * _surface->pitch;
    const Uint32 argb = reinterpret_cast<const Uint32*>(row)[x];
    return {static_cast<int>((argb >> 16) & 0xff), static_cast<int>((argb >> 8) & 0xff), static_cast<int>(argb & 0xff)};
  }
  // How many pixels of the rectangle stand out from `colour` by more than `tolerance`.
  int CountUnlike(const SDL_Rect& r, const Rgb& colour, int tolerance) const {
    int count = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x) count += At(x, y).DistanceTo(colour) > tolerance;
    return count;
  }

 private:
  struct Free {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
  };
  std::unique_ptr<SDL_Surface, Free> _surface;
};

}  // namespace test_support
