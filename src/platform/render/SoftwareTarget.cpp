#include "platform/render/SoftwareTarget.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/BlendSpan.h"

namespace platform {

namespace {
using pixel::Modulation;

// The range of t where lo < start + step * t < hi, intersected into [from, to].
void Within(double start, double step, double lo, double hi, double& from, double& to) {
  if (step == 0.0) {
    if (start <= lo || start >= hi) to = from - 1;
    return;
  }
  double a = (lo - start) / step, b = (hi - start) / step;
  if (a > b) std::swap(a, b);
  from = std::max(from, a);
  to = std::min(to, b);
}
}  // namespace

bool SoftwareTarget::Supports(const SDL_Surface* surface) {
  return surface && surface->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(surface);
}

bool SoftwareTarget::Bound(SDL_Rect& rect, const SDL_Rect& clip) const {
  const SDL_Rect whole{0, 0, _surface->w, _surface->h};
  SDL_Rect limit;
  return SDL_IntersectRect(&clip, &whole, &limit) && SDL_IntersectRect(&rect, &limit, &rect);
}

void SoftwareTarget::Fill(const SDL_Rect& rect, Uint32 colour, const SDL_Rect& clip) {
  SDL_Rect r = rect;
  if (pixel::Alpha(colour) == 0 || !Bound(r, clip)) return;
  for (int y = r.y; y < r.y + r.h; ++y) FillSpan(Row(y) + r.x, r.w, colour);
}

void SoftwareTarget::Blit(const PixelImage& image, int x, int y, const Modulation& tint, const SDL_Rect& clip) {
  SDL_Rect r{x, y, image.width, image.height};
  if (tint.a == 0 || !Bound(r, clip)) return;
  for (int row = r.y; row < r.y + r.h; ++row) BlendSpan(Row(row) + r.x, image.Row(row - y) + (r.x - x), r.w, tint);
}

void SoftwareTarget::Draw(const PixelImage& image, const Placement& p, const Modulation& tint, const SDL_Rect& clip) {
  const SDL_FRect& box = p.box;
  if (tint.a == 0 || box.w <= 0 || box.h <= 0 || image.width <= 0 || image.height <= 0) return;
  const double radians = p.angleDegrees * M_PI / 180.0;
  const double c = std::cos(radians), s = std::sin(radians);
  const double cx = box.x + p.centre.x, cy = box.y + p.centre.y;

  // Output bounds: the turned box's corners.
  double minX = 1e30, minY = 1e30, maxX = -1e30, maxY = -1e30;
  for (const auto& [lx, ly] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {0.0, 1.0}, {1.0, 1.0}}) {
    const double dx = lx * box.w - p.centre.x, dy = ly * box.h - p.centre.y;
    const double x = cx + dx * c - dy * s, y = cy + dx * s + dy * c;
    minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
  }
  SDL_Rect r{static_cast<int>(std::floor(minX)) - 1, static_cast<int>(std::floor(minY)) - 1, 0, 0};
  r.w = static_cast<int>(std::ceil(maxX)) + 2 - r.x;
  r.h = static_cast<int>(std::ceil(maxY)) + 2 - r.y;
  if (!Bound(r, clip)) return;

  // Picture coordinates (pixel centres at whole numbers) are linear in output coordinates:
  // undo the turn about the centre, mirror, and scale the box onto the picture.
  const double kx = image.width / static_cast<double>(box.w), ky = image.height / static_cast<double>(box.h);
  const double mx = p.flipX ? -1.0 : 1.0, my = p.flipY ? -1.0 : 1.0;
  const double ux = c * kx * mx, uy = s * kx * mx;    // du per output x, per output y
  const double vx = -s * ky * my, vy = c * ky * my;  // dv per output x, per output y
  const double u0 = (p.flipX ? box.w - p.centre.x : p.centre.x) * kx - 0.5 - ux * cx - uy * cy;
  const double v0 = (p.flipY ? box.h - p.centre.y : p.centre.y) * ky - 0.5 - vx * cx - vy * cy;

  const int w = image.width, h = image.height;
  const auto fetch = [&](int x, int y) -> Uint32 {
    return static_cast<unsigned>(x) < static_cast<unsigned>(w) && static_cast<unsigned>(y) < static_cast<unsigned>(h)
               ? image.pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)]
               : 0u;
  };
  static thread_local std::vector<Uint32> samples;
  samples.resize(static_cast<size_t>(r.w));
  const Sint32 du = static_cast<Sint32>(std::lround(ux * 65536.0)), dv = static_cast<Sint32>(std::lround(vx * 65536.0));
  for (int y = r.y; y < r.y + r.h; ++y) {
    const double rowU = u0 + uy * (y + 0.5) + ux * (r.x + 0.5), rowV = v0 + vy * (y + 0.5) + vx * (r.x + 0.5);
    // Only the stretch of the row where the picture (or its one-pixel fade) is.
    double from = 0, to = r.w - 1;
    Within(rowU, ux, -1.0, w, from, to);
    Within(rowV, vx, -1.0, h, from, to);
    if (!(from <= to)) continue;  // (also when a step is so small the bounds overflow)
    const int first = static_cast<int>(std::ceil(from)), last = static_cast<int>(std::floor(to));
    if (first > last) continue;
    Sint32 u = static_cast<Sint32>(std::lround((rowU + ux * first) * 65536.0));
    Sint32 v = static_cast<Sint32>(std::lround((rowV + vx * first) * 65536.0));
    for (int i = first; i <= last; ++i, u += du, v += dv) {
      const int x0 = u >> 16, y0 = v >> 16;
      const Uint32 fx = (static_cast<Uint32>(u) >> 8) & 0xFFu, fy = (static_cast<Uint32>(v) >> 8) & 0xFFu;
      Uint32 sample;
      if (static_cast<unsigned>(x0) < static_cast<unsigned>(w - 1) && static_cast<unsigned>(y0) < static_cast<unsigned>(h - 1)) {
        const Uint32* q = image.pixels.data() + static_cast<size_t>(y0) * static_cast<size_t>(w) + static_cast<size_t>(x0);
        // Flat art: most samples fall inside one colour, or outside the shape.
        if (q[0] == q[1] && q[0] == q[w] && q[0] == q[w + 1]) sample = q[0];
        else sample = pixel::Bilerp(q[0], q[1], q[w], q[w + 1], fx, fy);
      } else {
        sample = pixel::Bilerp(fetch(x0, y0), fetch(x0 + 1, y0), fetch(x0, y0 + 1), fetch(x0 + 1, y0 + 1), fx, fy);
      }
      samples[static_cast<size_t>(i - first)] = sample;
    }
    BlendSpan(Row(y) + r.x + first, samples.data(), last - first + 1, tint);
  }
}

}  // namespace platform
