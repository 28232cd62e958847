#pragma once
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

namespace platform {

class FlatAreas;

// A picture in memory for the software drawing path: premultiplied ARGB8888, rows packed.
// `id` is unique for the life of the program, so derived pictures can be cached by it.
struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<Uint32> pixels;
  unsigned long long id = 0;

  PixelImage() = default;
  PixelImage(int w, int h);  // transparent, with a fresh id
  size_t Bytes() const { return pixels.size() * sizeof(Uint32); }
  Uint32* Row(int y) { return pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width); }
  const Uint32* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width); }
  // Its flat areas, worked out at the first filtered draw: a picture is not changed once drawn.
  const FlatAreas& Flat() const;

 private:
  mutable std::shared_ptr<const FlatAreas> _flat;
};

// Copies a surface into the picture with its top left at (x, y), premultiplied and clipped to the
// picture, replacing what was there; false when the surface cannot be converted.
bool CopyPremultiplied(SDL_Surface* surface, PixelImage& into, int x, int y);
// A premultiplied copy of any surface; null when it cannot be converted.
std::shared_ptr<PixelImage> PremultipliedCopy(SDL_Surface* surface);

}  // namespace platform
