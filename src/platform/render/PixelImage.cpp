/*
 * Turns SDL surfaces into premultiplied in-memory pictures. PremultipliedCopy sizes a new
 * PixelImage and hands it to CopyPremultiplied, which converts the surface to ARGB8888 where
 * needed and writes its rows; Flat derives the flat areas from the finished pixels on first
 * request and keeps them.
 */
#include "platform/render/PixelImage.h"

#include <algorithm>
#include <atomic>

#include "platform/render/FlatAreas.h"
#include "platform/render/PixelMath.h"

namespace platform {

namespace {
// Atomic because the PictureStore worker builds pictures while other threads may too. Counting
// starts at 1, so a default-constructed picture's 0 matches no id given here.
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

bool CopyPremultiplied(SDL_Surface* surface, PixelImage& into, int x, int y) {
  // Read as they stand only when a copy would give the same pixels: ARGB8888, no colour key.
  const bool asItStands = surface->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_HasColorKey(surface) &&
                          !(surface->flags & SDL_RLEACCEL);
  SDL_Surface* argb = asItStands ? surface : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return false;
  // With x = -3 the loop starts at column 0 and reads source pixel 3. A surface wholly outside
  // leaves an empty range, and nothing is written.
  const int left = std::max(0, x), right = std::min(into.width, x + argb->w);
  const int top = std::max(0, y), bottom = std::min(into.height, y + argb->h);
  SDL_LockSurface(argb);
  for (int row = top; row < bottom; ++row) {
    const auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + (row - y) * argb->pitch);
    Uint32* to = into.Row(row);
    for (int column = left; column < right; ++column) to[column] = pixel::Premultiply(from[column - x]);
  }
  SDL_UnlockSurface(argb);
  // Only the temporary conversion is freed; the caller keeps its own surface.
  if (argb != surface) SDL_FreeSurface(argb);
  return true;
}

std::shared_ptr<PixelImage> PremultipliedCopy(SDL_Surface* surface) {
  if (!surface) return nullptr;
  auto image = std::make_shared<PixelImage>(surface->w, surface->h);
  if (!CopyPremultiplied(surface, *image, 0, 0)) return nullptr;
  return image;
}

}  // namespace platform
