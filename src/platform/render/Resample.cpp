#include "platform/render/Resample.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/render/PixelMath.h"

namespace platform {

namespace {
// For each destination column (or row): the first of the two source columns and the 0..256
// weight of the second.
struct Taps {
  std::vector<int> first;
  std::vector<Uint32> weight;

  bool Same(size_t a, size_t b) const { return first[a] == first[b] && weight[a] == weight[b]; }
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

// A tap between two source lines (rows or columns) that hold the same pixels reads one line,
// whatever its weight: the weights of the pair add up to what the first line alone gets at
// weight 0, lane by lane and exactly. Such taps, and taps of weight 0, are moved to weight 0 on
// the first line of their run of equal lines, so that a stretched flat area has one tap for all
// its pixels. `equalToNext(line)` says whether a line equals the one after it, over the part of
// them the scaling reads. Only taps [begin, end) are made; they ascend.
template <class EqualToNext>
void ShareEqualLines(Taps& taps, size_t begin, size_t end, EqualToNext equalToNext) {
  if (begin >= end) return;
  const int low = taps.first[begin], high = taps.first[end - 1];
  std::vector<int> runStart(static_cast<size_t>(high - low + 1));
  std::vector<bool> equal(runStart.size());
  for (int line = low; line <= high; ++line) {
    const size_t at = static_cast<size_t>(line - low);
    equal[at] = equalToNext(line);
    runStart[at] = at > 0 && equal[at - 1] ? runStart[at - 1] : line;
  }
  for (size_t i = begin; i < end; ++i) {
    const size_t at = static_cast<size_t>(taps.first[i] - low);
    if (taps.weight[i] == 0 || equal[at]) {
      taps.weight[i] = 0;
      taps.first[i] = runStart[at];
    }
  }
}
}  // namespace

void ScaleInto(const PixelImage& src, const SDL_Rect& from, PixelImage& dst, const SDL_Rect& to) {
  if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) return;
  Taps columns = TapsFor(from.x, from.w, to.w), rows = TapsFor(from.y, from.h, to.h);
  const int nextColumn = from.w > 1 ? 1 : 0;
  const int nextRow = from.h > 1 ? src.width : 0;
  const int firstX = std::max(0, -to.x), endX = std::min(to.w, dst.width - to.x);
  const int firstY = std::max(0, -to.y), endY = std::min(to.h, dst.height - to.y);
  if (firstX >= endX || firstY >= endY) return;
  const size_t x0 = static_cast<size_t>(firstX), x1 = static_cast<size_t>(endX);
  const size_t y0 = static_cast<size_t>(firstY), y1 = static_cast<size_t>(endY);

  // Flat stretches (the middle of a panel, its edges) are made once and copied. Lines are compared
  // only along an axis that is not shrunk, where every line read is read at least once anyway.
  const int readLeft = columns.first[x0], readRight = columns.first[x1 - 1] + nextColumn;
  const int readTop = rows.first[y0], readBottom = rows.first[y1 - 1] + (nextRow ? 1 : 0);
  if (from.w > 1 && to.w >= from.w)
    ShareEqualLines(columns, x0, x1, [&](int column) {
      for (int y = readTop; y <= readBottom; ++y)
        if (src.Row(y)[column] != src.Row(y)[column + 1]) return false;
      return true;
    });
  if (from.h > 1 && to.h >= from.h)
    ShareEqualLines(rows, y0, y1, [&](int row) {
      const size_t bytes = static_cast<size_t>(readRight - readLeft + 1) * sizeof(Uint32);
      return std::memcmp(src.Row(row) + readLeft, src.Row(row + 1) + readLeft, bytes) == 0;
    });

  for (size_t y = y0; y < y1; ++y) {
    Uint32* out = dst.Row(to.y + static_cast<int>(y)) + to.x;
    if (y > y0 && rows.Same(y, y - 1)) {
      const Uint32* above = dst.Row(to.y + static_cast<int>(y) - 1) + to.x;
      std::copy(above + x0, above + x1, out + x0);
      continue;
    }
    const Uint32* top = src.Row(rows.first[y]);
    const Uint32 fy = rows.weight[y];
    for (size_t x = x0; x < x1;) {
      const Uint32* p = top + columns.first[x];
      const Uint32 made = pixel::Bilerp(p[0], p[nextColumn], p[nextRow], p[nextRow + nextColumn], columns.weight[x], fy);
      do out[x++] = made;
      while (x < x1 && columns.Same(x, x - 1));
    }
  }
}

}  // namespace platform
