#include "platform/render/WideSampler.h"

#include <algorithm>

#include "platform/render/FlatAreas.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define MOODCUT_WIDE_SAMPLER 1
#endif

namespace platform {

#if MOODCUT_WIDE_SAMPLER
namespace {

// Each 32-bit lane's value (0..256) as four 16-bit lanes, for the pixels that
// _mm256_unpacklo_epi8 / _mm256_unpackhi_epi8 widen (0, 1, 4, 5 and 2, 3, 6, 7).
__attribute__((target("avx2"))) inline void Spread(__m256i weight, __m256i& low, __m256i& high) {
  const __m256i pair = _mm256_or_si256(weight, _mm256_slli_epi32(weight, 16));
  low = _mm256_unpacklo_epi32(pair, pair);
  high = _mm256_unpackhi_epi32(pair, pair);
}

// Adds pixels times weight (per pixel, 0..256) to the 16-bit channel sums of the widened pixels.
__attribute__((target("avx2"))) inline void Weigh(__m256i pixels, __m256i weight, __m256i& low, __m256i& high) {
  __m256i wl, wh;
  Spread(weight, wl, wh);
  const __m256i zero = _mm256_setzero_si256();
  low = _mm256_add_epi16(low, _mm256_mullo_epi16(_mm256_unpacklo_epi8(pixels, zero), wl));
  high = _mm256_add_epi16(high, _mm256_mullo_epi16(_mm256_unpackhi_epi8(pixels, zero), wh));
}

__attribute__((target("avx2"))) int SampleAvx2(const FlatAreas& areas, Uint32* samples, int n, Sint32 u, Sint32 v,
                                               Sint32 du, Sint32 dv, double samplesPerBlock) {
  const Uint32* framed = areas.Pixels();
  const int stride = static_cast<int>(areas.Stride());
  const auto* base = reinterpret_cast<const int*>(framed);
  const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  __m256i us = _mm256_add_epi32(_mm256_set1_epi32(u), _mm256_mullo_epi32(lane, _mm256_set1_epi32(du)));
  __m256i vs = _mm256_add_epi32(_mm256_set1_epi32(v), _mm256_mullo_epi32(lane, _mm256_set1_epi32(dv)));
  const __m256i stepU = _mm256_set1_epi32(static_cast<int>(static_cast<Uint32>(du) * 8u));
  const __m256i stepV = _mm256_set1_epi32(static_cast<int>(static_cast<Uint32>(dv) * 8u));
  // Blocks -2 .. width, -2 .. height are on the map: x + 2 in [0, map width).
  const __m256i two = _mm256_set1_epi32(2), none = _mm256_set1_epi32(-1);
  const __m256i mapWidth = _mm256_set1_epi32(areas.MapWidth()), mapHeight = _mm256_set1_epi32(areas.MapHeight());
  const __m256i rowStride = _mm256_set1_epi32(stride), corner = _mm256_set1_epi32(3 * stride + 3);
  const __m256i byte = _mm256_set1_epi32(0xFF), full = _mm256_set1_epi32(256), zero = _mm256_setzero_si256();
  int i = 0;
  while (i + 8 <= n) {
    const __m256i x0 = _mm256_srai_epi32(us, 16), y0 = _mm256_srai_epi32(vs, 16);
    const __m256i gx = _mm256_add_epi32(x0, two), gy = _mm256_add_epi32(y0, two);
    const __m256i off = _mm256_or_si256(
        _mm256_or_si256(_mm256_cmpgt_epi32(zero, gx), _mm256_cmpgt_epi32(zero, gy)),
        _mm256_or_si256(_mm256_cmpgt_epi32(gx, _mm256_sub_epi32(mapWidth, _mm256_set1_epi32(1))),
                        _mm256_cmpgt_epi32(gy, _mm256_sub_epi32(mapHeight, _mm256_set1_epi32(1)))));
    if (!_mm256_testz_si256(off, none)) break;
    const __m256i at = _mm256_add_epi32(_mm256_add_epi32(_mm256_mullo_epi32(y0, rowStride), x0), corner);

    // A long flat stretch from the group's first sample: that colour, group after group.
    const int first = _mm256_cvtsi256_si32(at);
    if (const int reach = areas.Reach(first); reach >= 0) {
      const int vouched = static_cast<int>(std::min(static_cast<double>(n - 1 - i), reach * samplesPerBlock));
      const int groups = (vouched + 1) / 8;
      if (groups > 0) {
        const __m256i colour = _mm256_set1_epi32(static_cast<int>(framed[first]));
        for (int g = 0; g < groups; ++g, i += 8)
          _mm256_storeu_si256(reinterpret_cast<__m256i*>(samples + i), colour);
        us = _mm256_add_epi32(us, _mm256_mullo_epi32(stepU, _mm256_set1_epi32(groups)));
        vs = _mm256_add_epi32(vs, _mm256_mullo_epi32(stepV, _mm256_set1_epi32(groups)));
        continue;
      }
    }

    const __m256i p00 = _mm256_i32gather_epi32(base, at, 4);
    const __m256i p10 = _mm256_i32gather_epi32(base + 1, at, 4);
    const __m256i p01 = _mm256_i32gather_epi32(base + stride, at, 4);
    const __m256i p11 = _mm256_i32gather_epi32(base + stride + 1, at, 4);
    const __m256i same = _mm256_and_si256(_mm256_and_si256(_mm256_cmpeq_epi32(p00, p10), _mm256_cmpeq_epi32(p00, p01)),
                                          _mm256_cmpeq_epi32(p00, p11));
    __m256i result = p00;
    if (!_mm256_testc_si256(same, none)) {
      // Weights of the four pixels in 1/256: w11 = fx * fy / 256 rounded down, and the rest
      // so they add up to 256.
      const __m256i fx = _mm256_and_si256(_mm256_srli_epi32(us, 8), byte);
      const __m256i fy = _mm256_and_si256(_mm256_srli_epi32(vs, 8), byte);
      const __m256i w11 = _mm256_srli_epi32(_mm256_mullo_epi32(fx, fy), 8);
      const __m256i w10 = _mm256_sub_epi32(fx, w11), w01 = _mm256_sub_epi32(fy, w11);
      const __m256i w00 = _mm256_add_epi32(_mm256_sub_epi32(_mm256_sub_epi32(full, fx), fy), w11);
      __m256i low = zero, high = zero;
      Weigh(p00, w00, low, high);
      Weigh(p10, w10, low, high);
      Weigh(p01, w01, low, high);
      Weigh(p11, w11, low, high);
      result = _mm256_packus_epi16(_mm256_srli_epi16(low, 8), _mm256_srli_epi16(high, 8));
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(samples + i), result);
    i += 8;
    us = _mm256_add_epi32(us, stepU);
    vs = _mm256_add_epi32(vs, stepV);
  }
  return i;
}

}  // namespace
#endif

bool WideSampler::Available() {
#if MOODCUT_WIDE_SAMPLER
  static const bool available = __builtin_cpu_supports("avx2");
  return available;
#else
  return false;
#endif
}

int WideSampler::Sample(const FlatAreas& areas, Uint32* samples, int n, Sint32 u, Sint32 v, Sint32 du, Sint32 dv,
                        double samplesPerBlock) {
#if MOODCUT_WIDE_SAMPLER
  if (Available()) return SampleAvx2(areas, samples, n, u, v, du, dv, samplesPerBlock);
#endif
  (void)areas, (void)samples, (void)n, (void)u, (void)v, (void)du, (void)dv, (void)samplesPerBlock;
  return 0;
}

}  // namespace platform
