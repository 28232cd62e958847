#include "platform/render/SoftwareTarget.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/BlendSpan.h"
#include "platform/render/FlatAreas.h"
#include "platform/render/WideSampler.h"

namespace platform {

namespace {
using pixel::Modulation;

// Flat blocks of at least this reach start a stretch of one colour, taken whole.
constexpr int kLongReach = 6;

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

// One row of a filtered draw: samples at (u, v) + i * (du, dv), in 16.16 picture pixels, each the
// bilinear mix of its 2 x 2 block (pixels outside the picture transparent), blended over `out`.
// Flat blocks of long reach hand whole stretches of the row one colour unfiltered.
class RowSampler {
 public:
  RowSampler(const PixelImage& image, Sint32 du, Sint32 dv)
      : _flat(image.Flat()), _du(du), _dv(dv), _vouch(FlatAreas::Vouch::ForSteps(du, dv)) {}

  void Run(Uint32* out, Uint32* samples, int n, Sint32 u, Sint32 v, const Modulation& tint, bool plain) const {
    const Uint32* framed = _flat.Pixels();
    const ptrdiff_t stride = _flat.Stride();
    const Sint32 du = _du, dv = _dv;
    const bool wide = WideSampler::Available();
    int waiting = 0;  // samples from here to i wait to be blended
    for (int i = 0; i < n;) {
      if (wide && n - i >= 8) {
        if (i > waiting) BlendSpan(out + waiting, samples + waiting, i - waiting, tint);
        const int taken = WideSampler::Blend(_flat, out + i, n - i, u, v, du, dv, _vouch, tint);
        i += taken;
        waiting = i;
        u = static_cast<Sint32>(u + static_cast<long long>(du) * taken);
        v = static_cast<Sint32>(v + static_cast<long long>(dv) * taken);
        if (i >= n) break;
      }
      const int x0 = u >> 16, y0 = v >> 16;
      const ptrdiff_t at = _flat.Index(x0, y0);
      if (at < 0) {  // beyond the picture's one-pixel fade: all four pixels transparent
        samples[i] = 0;
        ++i, u += du, v += dv;
        continue;
      }
      const int reach = _flat.Reach(at);
      const Uint32* q = framed + at;
      if (reach >= kLongReach) {
        // A long stretch of one colour: blank (the shape's surroundings) or flat art.
        const int count = 1 + _vouch.Samples(reach, n - 1 - i);
        const Uint32 colour = q[0];
        if (colour == 0 || (plain && pixel::Alpha(colour) == 255)) {
          if (i > waiting) BlendSpan(out + waiting, samples + waiting, i - waiting, tint);
          if (colour != 0) std::fill_n(out + i, count, colour);
          waiting = i + count;
        } else {
          std::fill_n(samples + i, count, colour);
        }
        i += count;
        u = static_cast<Sint32>(u + static_cast<long long>(du) * count);
        v = static_cast<Sint32>(v + static_cast<long long>(dv) * count);
        continue;
      }
      if (reach >= 0) {
        samples[i] = q[0];
      } else {
        const Uint32 fx = (static_cast<Uint32>(u) >> 8) & 0xFFu, fy = (static_cast<Uint32>(v) >> 8) & 0xFFu;
        samples[i] = pixel::Bilerp(q[0], q[1], q[stride], q[stride + 1], fx, fy);
      }
      ++i, u += du, v += dv;
    }
    if (n > waiting) BlendSpan(out + waiting, samples + waiting, n - waiting, tint);
  }

 private:
  const FlatAreas& _flat;
  Sint32 _du, _dv;
  FlatAreas::Vouch _vouch;
};
// SDL's software geometry, reproduced: corners in half pixels, edge functions and the colour mix
// in its integer arithmetic (32 bits, wrapping), and its blend of a straight-alpha colour over the
// frame (a multiply and a shift for each side, as its MMX blitter does it).
namespace sdl_geometry {
Uint32 HalfPixels(float v) {
  // A float to int as x86 truncates it (out of range: the lowest int), then doubled.
  const Sint32 whole = v > -2147483648.0f && v < 2147483648.0f ? static_cast<Sint32>(v) : INT32_MIN;
  return static_cast<Uint32>(whole) << 1;
}

Sint32 Cross(const SDL_Point& a, const SDL_Point& b, Uint32 cx, Uint32 cy) {
  const auto u = [](int v) { return static_cast<Uint32>(v); };
  return static_cast<Sint32>((u(b.x) - u(a.x)) * (cy - u(a.y)) - (u(b.y) - u(a.y)) * (cx - u(a.x)));
}

bool TopLeft(const SDL_Point& a, const SDL_Point& b, bool clockwise) {
  if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
  return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

Sint32 Add(Sint32 a, Sint32 b) { return static_cast<Sint32>(static_cast<Uint32>(a) + static_cast<Uint32>(b)); }
Sint32 Times(Sint32 a, Sint32 b) { return static_cast<Sint32>(static_cast<Uint32>(a) * static_cast<Uint32>(b)); }

Uint32 Over(Uint32 source, Uint32 frame) {
  const Uint32 a = source >> 24;
  if (a == 0) return frame;
  if (a == 255) return source;
  Uint32 out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const Uint32 k = shift == 24 ? 255u : a;
    const Uint32 v = ((((source >> shift) & 0xFFu) * k) >> 8) + ((((frame >> shift) & 0xFFu) * (255u - a)) >> 8);
    out |= std::min(v, 255u) << shift;
  }
  return out;
}
}  // namespace sdl_geometry
}  // namespace

bool SoftwareTarget::Supports(const SDL_Surface* surface) {
  return surface && surface->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(surface);
}

bool SoftwareTarget::Bound(SDL_Rect& rect, const SDL_Rect& clip) const {
  const SDL_Rect whole{0, 0, _surface->w, _surface->h};
  SDL_Rect limit;
  return SDL_IntersectRect(&clip, &whole, &limit) && SDL_IntersectRect(&rect, &limit, &rect);
}

std::optional<TargetDraw> SoftwareTarget::PlanFill(const SDL_Rect& rect, Uint32 colour, const SDL_Rect& clip) const {
  TargetDraw draw;
  draw.rect = rect;
  draw.colour = colour;
  if (pixel::Alpha(colour) == 0 || !Bound(draw.rect, clip)) return std::nullopt;
  return draw;
}

std::optional<TargetDraw> SoftwareTarget::PlanBlit(std::shared_ptr<const PixelImage> image, int x, int y,
                                                   const Modulation& tint, const SDL_Rect& clip) const {
  TargetDraw draw;
  draw.kind = TargetDraw::Kind::Blit;
  draw.rect = {x, y, image->width, image->height};
  draw.x = x, draw.y = y;
  draw.tint = tint;
  if (tint.a == 0 || !Bound(draw.rect, clip)) return std::nullopt;
  draw.image = std::move(image);
  return draw;
}

std::optional<TargetDraw> SoftwareTarget::PlanDraw(std::shared_ptr<const PixelImage> image, const Placement& p,
                                                   const Modulation& tint, const SDL_Rect& clip) const {
  const SDL_FRect& box = p.box;
  if (tint.a == 0 || box.w <= 0 || box.h <= 0 || image->width <= 0 || image->height <= 0) return std::nullopt;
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
  TargetDraw draw;
  draw.kind = TargetDraw::Kind::Filter;
  draw.tint = tint;
  SDL_Rect& r = draw.rect;
  r = {static_cast<int>(std::floor(minX)) - 1, static_cast<int>(std::floor(minY)) - 1, 0, 0};
  r.w = static_cast<int>(std::ceil(maxX)) + 2 - r.x;
  r.h = static_cast<int>(std::ceil(maxY)) + 2 - r.y;
  if (!Bound(r, clip)) return std::nullopt;

  // Picture coordinates (pixel centres at whole numbers) are linear in output coordinates:
  // undo the turn about the centre, mirror, and scale the box onto the picture.
  const double kx = image->width / static_cast<double>(box.w), ky = image->height / static_cast<double>(box.h);
  const double mx = p.flipX ? -1.0 : 1.0, my = p.flipY ? -1.0 : 1.0;
  draw.ux = c * kx * mx, draw.uy = s * kx * mx;    // du per output x, per output y
  draw.vx = -s * ky * my, draw.vy = c * ky * my;  // dv per output x, per output y
  draw.u0 = (p.flipX ? box.w - p.centre.x : p.centre.x) * kx - 0.5 - draw.ux * cx - draw.uy * cy;
  draw.v0 = (p.flipY ? box.h - p.centre.y : p.centre.y) * ky - 0.5 - draw.vx * cx - draw.vy * cy;
  draw.du = static_cast<Sint32>(std::lround(draw.ux * 65536.0));
  draw.dv = static_cast<Sint32>(std::lround(draw.vx * 65536.0));
  image->Flat();  // built here, once: a draw that plays must not build anything
  draw.image = std::move(image);
  return draw;
}

std::optional<TargetDraw> SoftwareTarget::PlanTriangle(const SDL_FPoint corners[3], const SDL_Color colours[3],
                                                       const SDL_Rect& clip) const {
  using namespace sdl_geometry;
  SDL_Point d[3];
  for (int i = 0; i < 3; ++i)
    d[i] = {static_cast<int>(HalfPixels(corners[i].x)), static_cast<int>(HalfPixels(corners[i].y))};
  const Sint32 area = Cross(d[0], d[1], static_cast<Uint32>(d[2].x), static_cast<Uint32>(d[2].y));
  if (area == 0) return std::nullopt;
  TargetDraw draw;
  draw.kind = TargetDraw::Kind::Triangle;
  const int minX = std::min({d[0].x, d[1].x, d[2].x}), maxX = std::max({d[0].x, d[1].x, d[2].x});
  const int minY = std::min({d[0].y, d[1].y, d[2].y}), maxY = std::max({d[0].y, d[1].y, d[2].y});
  draw.rect = {minX >> 1, minY >> 1, static_cast<int>(static_cast<Uint32>(maxX) - static_cast<Uint32>(minX)) >> 1,
               static_cast<int>(static_cast<Uint32>(maxY) - static_cast<Uint32>(minY)) >> 1};
  if (!Bound(draw.rect, clip)) return std::nullopt;

  TargetDraw::Edges& e = draw.edges;
  const bool clockwise = area > 0;
  const Sint32 sign = clockwise ? 1 : -1;
  // Edge i is the one facing corner i: from corner i + 1 to corner i + 2.
  for (int i = 0; i < 3; ++i) {
    const SDL_Point& from = d[(i + 1) % 3];
    const SDL_Point& to = d[(i + 2) % 3];
    const Uint32 px = (static_cast<Uint32>(draw.rect.x) << 1) + 1, py = (static_cast<Uint32>(draw.rect.y) << 1) + 1;
    e.at[i] = Times(Cross(from, to, px, py), sign);
    e.right[i] = Times(static_cast<Sint32>((static_cast<Uint32>(from.y) - static_cast<Uint32>(to.y)) << 1), sign);
    e.down[i] = Times(static_cast<Sint32>((static_cast<Uint32>(to.x) - static_cast<Uint32>(from.x)) << 1), sign);
    e.bias[i] = TopLeft(from, to, clockwise) ? 0 : -1;
    e.colour[i] = colours[i];
  }
  // Exactly, in 64 bits: when every function stays within 32 bits over the whole rect, SDL's
  // wrapping arithmetic is plain arithmetic and a row's inside is an interval.
  e.linear = true;
  for (int i = 0; i < 3; ++i) {
    const SDL_Point& from = d[(i + 1) % 3];
    const SDL_Point& to = d[(i + 2) % 3];
    const Sint64 px = (Sint64{draw.rect.x} << 1) + 1, py = (Sint64{draw.rect.y} << 1) + 1;
    const Sint64 at = sign * ((Sint64{to.x} - from.x) * (py - from.y) - (Sint64{to.y} - from.y) * (px - from.x));
    const Sint64 right = sign * ((Sint64{from.y} - to.y) * 2), down = sign * ((Sint64{to.x} - from.x) * 2);
    const Sint64 far[4] = {at, at + right * (draw.rect.w - 1), at + down * (draw.rect.h - 1),
                           at + right * (draw.rect.w - 1) + down * (draw.rect.h - 1)};
    const bool fits = at == e.at[i] && right == e.right[i] && down == e.down[i] &&
                      std::all_of(far, far + 4, [](Sint64 v) { return v > INT32_MIN + 1 && v < INT32_MAX - 1; });
    e.linear = e.linear && fits;
  }
  e.area = std::abs(static_cast<Sint64>(area));
  e.uniform = SameColour(colours[0], colours[1]) && SameColour(colours[1], colours[2]);
  return draw;
}

void SoftwareTarget::Play(const TargetDraw& draw, int top, int bottom) const {
  const SDL_Rect& r = draw.rect;
  top = std::max(top, r.y);
  bottom = std::min(bottom, r.y + r.h);
  if (top >= bottom) return;
  switch (draw.kind) {
    case TargetDraw::Kind::Fill:
      for (int y = top; y < bottom; ++y) FillSpan(Row(y) + r.x, r.w, draw.colour);
      return;
    case TargetDraw::Kind::Blit:
      for (int y = top; y < bottom; ++y)
        BlendSpan(Row(y) + r.x, draw.image->Row(y - draw.y) + (r.x - draw.x), r.w, draw.tint);
      return;
    case TargetDraw::Kind::Triangle:
      PlayTriangle(draw, top, bottom);
      return;
    case TargetDraw::Kind::Filter:
      break;
  }
  const PixelImage& image = *draw.image;
  const RowSampler sampler(image, draw.du, draw.dv);
  static thread_local std::vector<Uint32> samples;
  samples.resize(static_cast<size_t>(r.w));
  const bool plain = draw.tint.Identity();
  for (int y = top; y < bottom; ++y) {
    // From the row's own position only (r.x is the clip's, the same in every band).
    const double rowU = draw.u0 + draw.uy * (y + 0.5) + draw.ux * (r.x + 0.5);
    const double rowV = draw.v0 + draw.vy * (y + 0.5) + draw.vx * (r.x + 0.5);
    // Only the stretch of the row where the picture (or its one-pixel fade) is.
    double from = 0, to = r.w - 1;
    Within(rowU, draw.ux, -1.0, image.width, from, to);
    Within(rowV, draw.vx, -1.0, image.height, from, to);
    if (!(from <= to)) continue;  // (also when a step is so small the bounds overflow)
    const int first = static_cast<int>(std::ceil(from)), last = static_cast<int>(std::floor(to));
    if (first > last) continue;
    const Sint32 u = static_cast<Sint32>(std::lround((rowU + draw.ux * first) * 65536.0));
    const Sint32 v = static_cast<Sint32>(std::lround((rowV + draw.vx * first) * 65536.0));
    sampler.Run(Row(y) + r.x + first, samples.data(), last - first + 1, u, v, draw.tint, plain);
  }
}

void SoftwareTarget::PlayTriangle(const TargetDraw& draw, int top, int bottom) const {
  using namespace sdl_geometry;
  const TargetDraw::Edges& e = draw.edges;
  const SDL_Rect& r = draw.rect;
  // The corners' channels, alpha first as in a pixel.
  Sint64 channel[3][4];
  for (int i = 0; i < 3; ++i) {
    const SDL_Color c = e.colour[i];
    const Sint64 values[4] = {c.a, c.r, c.g, c.b};
    std::copy(values, values + 4, channel[i]);
  }
  const auto pixel = [](const Sint64 q[4]) {
    return (Uint32{static_cast<Uint8>(q[0])} << 24) | (Uint32{static_cast<Uint8>(q[1])} << 16) |
           (Uint32{static_cast<Uint8>(q[2])} << 8) | Uint32{static_cast<Uint8>(q[3])};
  };
  // Each channel is sum(w * channel) / area, truncated: in SDL's own words.
  const auto mix = [&](const Sint32 w[3], Sint64 q[4]) {
    for (int k = 0; k < 4; ++k) q[k] = (w[0] * channel[0][k] + w[1] * channel[1][k] + w[2] * channel[2][k]) / e.area;
  };
  const Sint64 firstColour[4] = {channel[0][0], channel[0][1], channel[0][2], channel[0][3]};
  const Uint32 flat = pixel(firstColour);
  for (int y = top; y < bottom; ++y) {
    Sint32 w[3];
    for (int i = 0; i < 3; ++i) w[i] = Add(e.at[i], Times(y - r.y, e.down[i]));
    Uint32* out = Row(y) + r.x;
    if (!e.linear) {  // every pixel tested and mixed, wrapping as SDL does
      for (int x = 0; x < r.w; ++x) {
        if (Add(w[0], e.bias[0]) >= 0 && Add(w[1], e.bias[1]) >= 0 && Add(w[2], e.bias[2]) >= 0) {
          Sint64 q[4];
          mix(w, q);
          out[x] = Over(e.uniform ? flat : pixel(q), out[x]);
        }
        for (int i = 0; i < 3; ++i) w[i] = Add(w[i], e.right[i]);
      }
      continue;
    }
    // w + x * right + bias >= 0 for each function: the row's inside is an interval of x.
    int first = 0, last = r.w - 1;
    for (int i = 0; i < 3 && first <= last; ++i) {
      const Sint64 need = -Sint64{e.bias[i]} - w[i], step = e.right[i];
      if (step > 0) {
        first = static_cast<int>(std::max<Sint64>(first, need <= 0 ? 0 : (need + step - 1) / step));
      } else if (step < 0) {
        last = need > 0 ? -1 : static_cast<int>(std::min<Sint64>(last, -need / -step));
      } else if (need > 0) {
        last = -1;
      }
    }
    if (first > last) continue;
    if (e.uniform) {
      for (int x = first; x <= last; ++x) out[x] = Over(flat, out[x]);
      continue;
    }
    // Inside every w is at least 0, so each channel's sum only grows by a fixed step along the
    // row: its quotient and remainder by the area are carried along instead of divided anew.
    for (int i = 0; i < 3; ++i) w[i] += first * e.right[i];
    Sint64 q[4], rest[4], stepQ[4], stepRest[4];
    for (int k = 0; k < 4; ++k) {
      const Sint64 sum = w[0] * channel[0][k] + w[1] * channel[1][k] + w[2] * channel[2][k];
      const Sint64 step = e.right[0] * channel[0][k] + e.right[1] * channel[1][k] + e.right[2] * channel[2][k];
      q[k] = sum / e.area, rest[k] = sum % e.area;
      stepQ[k] = step / e.area, stepRest[k] = step % e.area;
    }
    for (int x = first;;) {
      out[x] = Over(pixel(q), out[x]);
      if (++x > last) break;
      for (int k = 0; k < 4; ++k) {
        q[k] += stepQ[k], rest[k] += stepRest[k];
        if (rest[k] >= e.area) rest[k] -= e.area, ++q[k];
        if (rest[k] < 0) rest[k] += e.area, --q[k];
      }
    }
  }
}

}  // namespace platform
