#pragma once
// Arithmetic on premultiplied ARGB8888 pixels, two 8-bit channels per 32-bit multiply
// (red and blue in one, alpha and green in the other).
#include <SDL_stdinc.h>

namespace platform::pixel {

constexpr Uint32 kLowLanes = 0x00FF00FFu;

inline Uint32 Alpha(Uint32 p) { return p >> 24; }

// x / 255 rounded, for x up to 255 * 255 in each 16-bit lane.
inline Uint32 DivideLanesBy255(Uint32 lanes) {
  lanes += 0x00800080u;
  return ((lanes + ((lanes >> 8) & kLowLanes)) >> 8) & kLowLanes;
}

// Every channel times k / 255 (k 0..255).
inline Uint32 Scale(Uint32 p, Uint32 k) {
  return DivideLanesBy255((p & kLowLanes) * k) | (DivideLanesBy255(((p >> 8) & kLowLanes) * k) << 8);
}

// Source over destination; the source is premultiplied, so this is s + d * (1 - sa).
inline Uint32 Over(Uint32 d, Uint32 s) { return s + Scale(d, 255 - Alpha(s)); }

inline Uint32 Premultiply(Uint32 straight) {
  const Uint32 a = Alpha(straight);
  if (a == 255) return straight;
  return (Scale(straight, a) & 0x00FFFFFFu) | (a << 24);
}

// A per-channel multiplier (each 0..255) for a premultiplied pixel: tint colour times tint alpha
// on the colour channels, tint alpha on alpha.
struct Modulation {
  Uint32 r = 255, g = 255, b = 255, a = 255;
  bool Identity() const { return (r & g & b & a) == 255; }
  bool Grey() const { return r == a && g == a && b == a; }  // only an alpha fade: two lanes at once
};

inline Modulation ModulationOf(Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
  const auto times = [a](Uint32 c) { return (c * a + 127) / 255; };
  return {times(r), times(g), times(b), a};
}

inline Uint32 Modulate(Uint32 p, const Modulation& m) {
  if (m.Grey()) return Scale(p, m.a);
  const auto channel = [p](int shift, Uint32 k) { return DivideLanesBy255(((p >> shift) & 0xFFu) * k) << shift; };
  return channel(24, m.a) | channel(16, m.r) | channel(8, m.g) | channel(0, m.b);
}

// Bilinear mix of four pixels by the 0..256 fractions fx (towards p10 / p11) and fy (towards the
// second row).
inline Uint32 Bilerp(Uint32 p00, Uint32 p10, Uint32 p01, Uint32 p11, Uint32 fx, Uint32 fy) {
  const Uint32 w11 = (fx * fy) >> 8, w10 = fx - w11, w01 = fy - w11, w00 = 256 - fx - fy + w11;
  const Uint32 rb = ((p00 & kLowLanes) * w00 + (p10 & kLowLanes) * w10 + (p01 & kLowLanes) * w01 +
                     (p11 & kLowLanes) * w11) >> 8;
  const Uint32 ag = ((p00 >> 8) & kLowLanes) * w00 + ((p10 >> 8) & kLowLanes) * w10 +
                    ((p01 >> 8) & kLowLanes) * w01 + ((p11 >> 8) & kLowLanes) * w11;
  return (rb & kLowLanes) | (ag & ~kLowLanes);
}

}  // namespace platform::pixel
