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
  const Uint32* pixels = framed.data();
  std::vector<Uint8> flat(blocks);
  for (size_t g = 0; g < blocks; ++g) {
    const Uint32 c = pixels[g];
    flat[g] = (pixels[g + 1] == c) & (pixels[g + stride] == c) & (pixels[g + stride + 1] == c);
  }
  // Four equal pixels in a row from one left of each: the rows of a block's 4 x 4 neighbourhood.
  std::vector<Uint8> fourInARow(stride * rows);
  for (size_t p = 1; p + 2 < framed.size(); ++p) {
    const Uint32 c = pixels[p];
    fourInARow[p] = (pixels[p - 1] == c) & (pixels[p + 1] == c) & (pixels[p + 2] == c);
  }

  // Distance to the nearest edge block (mixed, or beside a block that is mixed or of another
  // colour), in king's moves, by one pass forwards and one backwards over the map. A block is
  // no edge when it and its eight neighbours are flat and alike: when the 4 x 4 pixels they
  // cover are all one colour. The ring around the map, and everything beyond, is transparent,
  // so no edge lies outside it (a read past a row's end reads the next row's transparent frame).
  std::vector<Uint8> distance(blocks, kMaxReach);
  const auto inside = [this](size_t y) { return (y + 1) * _stride + 1; };
  for (size_t y = 0; y < _height; ++y)
    for (size_t g = inside(y), end = g + _width; g < end; ++g) {
      const size_t above = g - stride, below = g + stride, further = below + stride;
      const Uint32 c = pixels[g];
      const bool alike = fourInARow[above] & fourInARow[g] & fourInARow[below] & fourInARow[further] &
                         (pixels[above] == c) & (pixels[below] == c) & (pixels[further] == c);
      if (!alike) distance[g] = 0;
    }
  Uint8* d = distance.data();
  const auto nearer = [](Uint8 a, Uint8 b) { return a < b ? a : b; };
  for (size_t y = 0; y < _height; ++y) {
    Uint8* row = d + inside(y);
    const Uint8* up = row - stride;
    for (size_t x = 0; x < _width; ++x)
      row[x] = nearer(row[x], static_cast<Uint8>(nearer(nearer(up[x - 1], up[x]), up[x + 1]) + 1));
    for (size_t x = 0; x < _width; ++x) row[x] = nearer(row[x], static_cast<Uint8>(row[x - 1] + 1));
  }
  for (size_t y = _height; y-- > 0;) {
    Uint8* row = d + inside(y);
    const Uint8* down = row + stride;
    for (size_t x = 0; x < _width; ++x)
      row[x] = nearer(row[x], static_cast<Uint8>(nearer(nearer(down[x - 1], down[x]), down[x + 1]) + 1));
    for (size_t x = _width; x-- > 0;) row[x] = nearer(row[x], static_cast<Uint8>(row[x + 1] + 1));
  }

  _reach.assign(blocks, 0);
  for (size_t y = 0; y < _height; ++y)
    for (size_t g = inside(y), end = g + _width; g < end; ++g)
      _reach[g] = flat[g] ? static_cast<Uint8>(distance[g] + 1) : 0;
}

}  // namespace platform
