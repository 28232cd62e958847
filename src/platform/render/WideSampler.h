#pragma once
#include <SDL_stdinc.h>

#include "platform/render/FlatAreas.h"
#include "platform/render/PixelMath.h"

namespace platform {

// A filtered row, eight samples at a time, on processors with AVX2: the same samples as one at
// a time (bilinear weights in 1/256, rounded down) from the framed picture of `areas`, blended
// as BlendSpan blends them. Sample i is at (u, v) + i * (du, dv), in 16.16 picture pixels.
class WideSampler {
 public:
  // Whether this processor can (checked once).
  static bool Available();
  // Blends samples 0, 1, ... tinted over out[0], out[1], ... while whole groups of eight have
  // their blocks on the map; returns how many it took (a multiple of eight, up to n). The
  // samples a flat block vouches for are that colour without filtering.
  static int Blend(const FlatAreas& areas, Uint32* out, int n, Sint32 u, Sint32 v, Sint32 du, Sint32 dv,
                   FlatAreas::Vouch vouch, const pixel::Modulation& tint);
};

}  // namespace platform
