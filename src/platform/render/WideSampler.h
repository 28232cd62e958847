#pragma once
#include <SDL_stdinc.h>

namespace platform {

class FlatAreas;

// The bilinear samples of a filtered row, eight at a time, on processors with AVX2: the same
// samples as one at a time (bilinear weights in 1/256, rounded down), from the framed picture
// of `areas`. Sample i is at (u, v) + i * (du, dv), in 16.16 picture pixels.
class WideSampler {
 public:
  // Whether this processor can (checked once).
  static bool Available();
  // Takes samples 0, 1, ... while whole groups of eight have their blocks on the map; returns
  // how many it took (a multiple of eight, up to n). A flat block of reach r vouches for the
  // r * samplesPerBlock samples after it, which are then that colour without filtering.
  static int Sample(const FlatAreas& areas, Uint32* samples, int n, Sint32 u, Sint32 v, Sint32 du, Sint32 dv,
                    double samplesPerBlock);
};

}  // namespace platform
