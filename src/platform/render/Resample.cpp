#include "platform/render/Resample.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/PixelMath.h"

namespace platform {

namespace {
// For each destination column (or row): the first of the two source columns and the 0..256
// weight of the second.
struct Taps {
  std::vector<int> first;
  std::vector<Uint32> weight;
};

Taps TapsFor(int srcStart, int srcLength, int dstLength) {
  Taps taps;
  taps.first.resize(static_cast<size_t>(dstLength));
  taps.weight.resize(static_cast<size_t>(dstLength));
  const double step = static_cast<double>(srcLength) / dstLength;
  for (int i = 0; i < dstLength; ++i) {
    const double at = std::clamp((i + 0.5) * step - 0.5, 0.0, static_cast<double>(srcLength - 1));
    const int whole = std::min(static_cast<int>(at), std::max(0, srcLength - 2));
    taps.first[static_cast<size_t>(i)] = srcStart + whole;
    taps.weight[static_cast<size_t>(i)] =
        srcLength > 1 ? static_cast<Uint32>(std::lround((at - whole) * 256.0)) : 0u;
  }
  return taps;
}
}  // namespace

void ScaleInto(const PixelImage& src, const SDL_Rect& from, PixelImage& dst, const SDL_Rect& to) {
  if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) return;
  const Taps columns = TapsFor(from.x, from.w, to.w), rows = TapsFor(from.y, from.h, to.h);
  const int nextColumn = from.w > 1 ? 1 : 0;
  const int nextRow = from.h > 1 ? src.width : 0;
  const int firstX = std::max(0, -to.x), endX = std::min(to.w, dst.width - to.x);
  const int firstY = std::max(0, -to.y), endY = std::min(to.h, dst.height - to.y);
  for (int y = firstY; y < endY; ++y) {
    const Uint32* top = src.Row(rows.first[static_cast<size_t>(y)]);
    const Uint32 fy = rows.weight[static_cast<size_t>(y)];
    Uint32* out = dst.Row(to.y + y) + to.x;
    for (int x = firstX; x < endX; ++x) {
      const Uint32* p = top + columns.first[static_cast<size_t>(x)];
      out[x] = pixel::Bilerp(p[0], p[nextColumn], p[nextRow], p[nextRow + nextColumn],
                             columns.weight[static_cast<size_t>(x)], fy);
    }
  }
}

}  // namespace platform
