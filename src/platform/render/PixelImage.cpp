#include "platform/render/PixelImage.h"

#include <atomic>

#include "platform/render/FlatAreas.h"
#include "platform/render/PixelMath.h"

namespace platform {

namespace {
unsigned long long NextImageId() {
  static std::atomic<unsigned long long> next{1};
  return next++;
}
}  // namespace

PixelImage::PixelImage(int w, int h)
    : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h), 0u), id(NextImageId()) {}

const FlatAreas& PixelImage::Flat() const {
  if (!_flat) _flat = std::make_shared<const FlatAreas>(*this);
  return *_flat;
}

std::shared_ptr<PixelImage> PremultipliedCopy(SDL_Surface* surface) {
  if (!surface) return nullptr;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return nullptr;
  auto image = std::make_shared<PixelImage>(argb->w, argb->h);
  SDL_LockSurface(argb);
  for (int y = 0; y < argb->h; ++y) {
    const auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
    Uint32* to = image->Row(y);
    for (int x = 0; x < argb->w; ++x) to[x] = pixel::Premultiply(from[x]);
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  return image;
}

}  // namespace platform
