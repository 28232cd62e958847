#include "platform/render/WideSampler.h"

#include <algorithm>
#include <cstring>

#include "platform/render/FlatAreas.h"
#include "platform/render/PixelMath.h"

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

// For blocks read as (left, right) pixel pairs of their top and lower rows: lanes where the
// four pixels are equal.
__attribute__((target("avx2"))) inline __m256i Flat(__m256i top, __m256i low) {
  return _mm256_and_si256(_mm256_cmpeq_epi32(top, _mm256_shuffle_epi32(top, 0xB1)), _mm256_cmpeq_epi32(top, low));
}

// The bilinear mix of four blocks read as pixel pairs (lanes: block 0, 1 | 2, 3; each its left
// and right pixel), with each pixel's weight alongside it: each channel the sum of pixel times
// weight over 256, rounded down (the sums stay below 65536). Blocks 0 and 2 come back in
// `first`, 1 and 3 in `second`, as four 16-bit channels in the low half of each 128-bit lane.
__attribute__((target("avx2"))) inline void Mix(__m256i top, __m256i low, __m256i topWeights, __m256i lowWeights,
                                                __m256i& first, __m256i& second) {
  const __m256i zero = _mm256_setzero_si256();
  __m256i topFirst, topSecond, lowFirst, lowSecond;
  Spread(topWeights, topFirst, topSecond);
  Spread(lowWeights, lowFirst, lowSecond);
  const __m256i a = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(top, zero), topFirst),
                                     _mm256_mullo_epi16(_mm256_unpacklo_epi8(low, zero), lowFirst));
  const __m256i b = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(top, zero), topSecond),
                                     _mm256_mullo_epi16(_mm256_unpackhi_epi8(low, zero), lowSecond));
  // The left pixel's share plus the right one's.
  first = _mm256_srli_epi16(_mm256_add_epi16(a, _mm256_srli_si256(a, 8)), 8);
  second = _mm256_srli_epi16(_mm256_add_epi16(b, _mm256_srli_si256(b, 8)), 8);
}

// x / 255 rounded, per 16-bit lane, for x up to 255 * 255.
__attribute__((target("avx2"))) inline __m256i DivideBy255(__m256i x) {
  const __m256i t = _mm256_add_epi16(x, _mm256_set1_epi16(128));
  return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

// Widened premultiplied pixels, tinted by k unless plain, over widened destination pixels.
__attribute__((target("avx2"))) inline __m256i OverWide(__m256i d, __m256i s, __m256i k, bool plain) {
  if (!plain) s = DivideBy255(_mm256_mullo_epi16(s, k));
  const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xFF), 0xFF);
  const __m256i rest = _mm256_sub_epi16(_mm256_set1_epi16(255), alpha);
  return _mm256_add_epi16(s, DivideBy255(_mm256_mullo_epi16(d, rest)));
}

// Eight samples blended over out[0..8) the way BlendSpan does it.
__attribute__((target("avx2"))) inline void BlendEight(Uint32* out, __m256i s, __m256i k, bool plain) {
  if (_mm256_testz_si256(s, s)) return;
  auto* at = reinterpret_cast<__m256i*>(out);
  const __m256i zero = _mm256_setzero_si256(), d = _mm256_loadu_si256(at);
  const __m256i low = OverWide(_mm256_unpacklo_epi8(d, zero), _mm256_unpacklo_epi8(s, zero), k, plain);
  const __m256i high = OverWide(_mm256_unpackhi_epi8(d, zero), _mm256_unpackhi_epi8(s, zero), k, plain);
  _mm256_storeu_si256(at, _mm256_packus_epi16(low, high));
}

__attribute__((target("avx2"))) int SampleAvx2(const FlatAreas& areas, Uint32* out, int n, Sint32 u, Sint32 v,
                                               Sint32 du, Sint32 dv, FlatAreas::Vouch vouch,
                                               const pixel::Modulation& tint) {
  const bool plain = tint.Identity();
  const __m256i k = _mm256_set1_epi64x(static_cast<long long>((Uint64{tint.a} << 48) | (Uint64{tint.r} << 32) |
                                                              (Uint64{tint.g} << 16) | Uint64{tint.b}));
  const Uint32* framed = areas.Pixels();
  const int stride = static_cast<int>(areas.Stride());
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
    const int firstReach = areas.Reach(first);
    if (firstReach >= 0) {
      const int vouched = vouch.Samples(firstReach, n - 1 - i);
      const int groups = (vouched + 1) / 8;
      if (groups > 0) {
        const __m256i colour = _mm256_set1_epi32(static_cast<int>(framed[first]));
        if (framed[first] == 0) {
          i += 8 * groups;  // nothing shows
        } else if (plain && pixel::Alpha(framed[first]) == 255) {
          for (int g = 0; g < groups; ++g, i += 8) _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), colour);
        } else {
          for (int g = 0; g < groups; ++g, i += 8) BlendEight(out + i, colour, k, plain);
        }
        us = _mm256_add_epi32(us, _mm256_mullo_epi32(stepU, _mm256_set1_epi32(groups)));
        vs = _mm256_add_epi32(vs, _mm256_mullo_epi32(stepV, _mm256_set1_epi32(groups)));
        continue;
      }
      // Or one group of one colour: each sample vouched for by the first block or by the last
      // (the bound holds backwards too), both flat and alike.
      const int last = _mm256_extract_epi32(at, 7);
      const int lastReach = areas.Reach(last);
      if (lastReach >= 0 && framed[last] == framed[first] &&
          vouched + vouch.Samples(lastReach, 6) >= 6) {
        BlendEight(out + i, _mm256_set1_epi32(static_cast<int>(framed[first])), k, plain);
        i += 8;
        us = _mm256_add_epi32(us, stepU);
        vs = _mm256_add_epi32(vs, stepV);
        continue;
      }
    }

    // Each block's two pixels of a row in one 64-bit read: A holds samples 0, 1 | 4, 5 and B
    // 2, 3 | 6, 7 (the order in which 32-bit lanes interleave), each as its left and right pixel.
    alignas(32) int where[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(where), at);
    const auto pair = [framed](int index) {
      long long p;
      std::memcpy(&p, framed + index, sizeof p);
      return p;
    };
    const __m256i topA = _mm256_set_epi64x(pair(where[5]), pair(where[4]), pair(where[1]), pair(where[0]));
    const __m256i topB = _mm256_set_epi64x(pair(where[7]), pair(where[6]), pair(where[3]), pair(where[2]));
    const __m256i lowA = _mm256_set_epi64x(pair(where[5] + stride), pair(where[4] + stride), pair(where[1] + stride),
                                           pair(where[0] + stride));
    const __m256i lowB = _mm256_set_epi64x(pair(where[7] + stride), pair(where[6] + stride), pair(where[3] + stride),
                                           pair(where[2] + stride));
    __m256i result;
    if (_mm256_testc_si256(_mm256_and_si256(Flat(topA, lowA), Flat(topB, lowB)), none)) {
      // Eight flat blocks: each its top-left pixel.
      result = _mm256_blend_epi32(_mm256_shuffle_epi32(topA, 0x08), _mm256_shuffle_epi32(topB, 0x80), 0xCC);
    } else {
      // Weights of the four pixels in 1/256: w11 = fx * fy / 256 rounded down, and the rest
      // so they add up to 256.
      const __m256i fx = _mm256_and_si256(_mm256_srli_epi32(us, 8), byte);
      const __m256i fy = _mm256_and_si256(_mm256_srli_epi32(vs, 8), byte);
      const __m256i w11 = _mm256_srli_epi32(_mm256_mullo_epi32(fx, fy), 8);
      const __m256i w10 = _mm256_sub_epi32(fx, w11), w01 = _mm256_sub_epi32(fy, w11);
      const __m256i w00 = _mm256_add_epi32(_mm256_sub_epi32(_mm256_sub_epi32(full, fx), fy), w11);
      // Weights laid out as A and B hold their pixels.
      __m256i s0s4, s1s5, s2s6, s3s7;
      Mix(topA, lowA, _mm256_unpacklo_epi32(w00, w10), _mm256_unpacklo_epi32(w01, w11), s0s4, s1s5);
      Mix(topB, lowB, _mm256_unpackhi_epi32(w00, w10), _mm256_unpackhi_epi32(w01, w11), s2s6, s3s7);
      result = _mm256_packus_epi16(_mm256_unpacklo_epi64(s0s4, s1s5), _mm256_unpacklo_epi64(s2s6, s3s7));
    }
    BlendEight(out + i, result, k, plain);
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

int WideSampler::Blend(const FlatAreas& areas, Uint32* out, int n, Sint32 u, Sint32 v, Sint32 du, Sint32 dv,
                       FlatAreas::Vouch vouch, const pixel::Modulation& tint) {
#if MOODCUT_WIDE_SAMPLER
  if (Available()) return SampleAvx2(areas, out, n, u, v, du, dv, vouch, tint);
#endif
  (void)areas, (void)out, (void)n, (void)u, (void)v, (void)du, (void)dv, (void)vouch, (void)tint;
  return 0;
}

}  // namespace platform
