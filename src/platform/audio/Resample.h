#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// Plays interleaved 16-bit samples `pitch` times faster: pitch 2 is an octave up and half as
// long, pitch 0.5 an octave down and twice as long. Linear interpolation between frames is
// plenty for short effects.
std::vector<int16_t> ResampleForPitch(std::span<const int16_t> samples, int channels, float pitch);

}  // namespace platform
