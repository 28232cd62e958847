/*
 * Changes speed and pitch together by linear interpolation between neighbouring frames of
 * interleaved 16-bit samples.
 */
#include "platform/audio/Resample.h"

#include <cmath>
#include <cstddef>

namespace platform {

std::vector<int16_t> ResampleForPitch(std::span<const int16_t> samples, int channels, float pitch) {
  if (channels <= 0 || pitch <= 0.0f) return {};
  const size_t inFrames = samples.size() / static_cast<size_t>(channels);
  if (inFrames == 0) return {};
  // Pitch 2 turns 1000 frames into 500, pitch 0.5 into 2000.
  const auto outFrames = static_cast<size_t>(std::floor(static_cast<double>(inFrames) / pitch));
  std::vector<int16_t> out(outFrames * static_cast<size_t>(channels));
  for (size_t frame = 0; frame < outFrames; ++frame) {
    const double position = static_cast<double>(frame) * pitch;
    const size_t before = static_cast<size_t>(position);
    // The last frame has no successor, so it is blended with itself. At pitch 0.5, output frame 3
    // sits at 1.5 and mixes frames 1 and 2 equally.
    const size_t after = before + 1 < inFrames ? before + 1 : before;
    const double weight = position - static_cast<double>(before);
    for (int c = 0; c < channels; ++c) {
      const double a = samples[before * channels + c];
      const double b = samples[after * channels + c];
      out[frame * channels + c] = static_cast<int16_t>(std::lround(a + (b - a) * weight));
    }
  }
  return out;
}

}  // namespace platform
