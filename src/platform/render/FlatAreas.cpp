#include "platform/render/FlatAreas.h"

#include <algorithm>
#include <cstdlib>

#include "platform/render/PixelImage.h"

namespace platform {

FlatAreas::Vouch FlatAreas::Vouch::ForSteps(Sint32 du, Sint32 dv) {
  // r * floor(2^32 / step) / 2^16 is never above r * 65536 / step. Standing still, every
  // sample reads the same block.
  const long long step = std::max(std::llabs(du), std::llabs(dv));
  return {step > 0 ? (1LL << 32) / step : 1LL << 40};
}

FlatAreas::FlatAreas(const PixelImage& image)
    : _width(static_cast<unsigned>(image.width) + 3),
      _height(static_cast<unsigned>(image.height) + 3),
      _stride(_width + 2) {
  // The picture in a transparent frame three pixels wide, so that block (x, y) is the 2 x 2 of
  // pixels at index (y + 3) * stride + x + 3, for the map's blocks and the ring around them alike.
  const size_t stride = _stride, rows = _height + 3;
  // One pixel more at the end: the far ring's last block reads past the last row.
  std::vector<Uint32>& framed = _framed;
  framed.assign(stride * rows + 1, 0u);
  for (int y = 0; y < image.height; ++y)
    std::copy_n(image.Row(y), image.width, framed.begin() + static_cast<ptrdiff_t>((y + 3) * stride + 3));
  const size_t blocks = stride * (_height + 2);
  std::vector<Uint8> flat(blocks, 1);
  for (size_t g = 0; g < blocks; ++g) {
    const Uint32 c = framed[g];
    flat[g] = framed[g + 1] == c && framed[g + stride] == c && framed[g + stride + 1] == c;
  }

  // Distance to the nearest edge block (mixed, or beside a block that is mixed or of another
  // colour), in king's moves, by one pass forwards and one backwards over the map. The ring
  // around the map, and everything beyond, is transparent, so no edge lies outside it.
  std::vector<Uint8> distance(blocks, kMaxReach);
  const auto inside = [this](size_t x, size_t y) { return (y + 1) * _stride + x + 1; };
  const ptrdiff_t s = static_cast<ptrdiff_t>(stride);
  const ptrdiff_t around[8] = {-s - 1, -s, -s + 1, -1, 1, s - 1, s, s + 1};
  for (size_t y = 0; y < _height; ++y)
    for (size_t x = 0, g = inside(0, y); x < _width; ++x, ++g) {
      bool edge = !flat[g];
      for (const ptrdiff_t d : around) edge = edge || !flat[g + d] || framed[g + d] != framed[g];
      if (edge) distance[g] = 0;
    }
  const auto relax = [&](size_t g, ptrdiff_t a, ptrdiff_t b, ptrdiff_t c, ptrdiff_t d) {
    const int nearest = std::min({distance[g + a], distance[g + b], distance[g + c], distance[g + d]}) + 1;
    if (nearest < distance[g]) distance[g] = static_cast<Uint8>(nearest);
  };
  for (size_t y = 0; y < _height; ++y)
    for (size_t x = 0, g = inside(0, y); x < _width; ++x, ++g) relax(g, -1, -s - 1, -s, -s + 1);
  for (size_t y = _height; y-- > 0;)
    for (size_t x = _width, g = inside(_width - 1, y); x-- > 0; --g) relax(g, 1, s + 1, s, s - 1);

  _reach.assign(blocks, 0);
  for (size_t y = 0; y < _height; ++y)
    for (size_t x = 0, g = inside(0, y); x < _width; ++x, ++g)
      if (flat[g]) _reach[g] = static_cast<Uint8>(distance[g] + 1);
}

}  // namespace platform
