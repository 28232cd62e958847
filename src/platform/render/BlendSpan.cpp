/*
 * Composites rows of premultiplied 32-bit pixels onto a destination row. Where SSE2 is there, both
 * spans take groups of four while four remain, and the plain loop continues from the same index
 * for the last 0 to 3; without SSE2 that loop does the whole row.
 */
#include "platform/render/BlendSpan.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

namespace {
// Tinting can change the alpha, so the choice between replacing, blending and leaving d alone is
// made after it.
inline void BlendOne(Uint32& d, Uint32 s, const pixel::Modulation& tint, bool plain) {
  if (s == 0) return;
  if (!plain) s = pixel::Modulate(s, tint);
  const Uint32 a = pixel::Alpha(s);
  if (a == 255) d = s;
  else if (a != 0) d = pixel::Over(d, s);
}

#if defined(__SSE2__)
// x / 255 rounded, per 16-bit lane, for x up to 255 * 255.
inline __m128i DivideBy255(__m128i x) {
  // Adding 128 rounds, and adding t >> 8 corrects dividing by 256 instead of 255. For 25400: t =
  // 25528, plus 99 is 25627, shifted gives 100. The largest input, 65025, peaks at 65407, so the
  // unsigned lane does not overflow.
  const __m128i t = _mm_add_epi16(x, _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Two pixels widened to 16-bit lanes (b, g, r, a, b, g, r, a) over two destination pixels.
inline __m128i OverWide(__m128i d, __m128i s) {
  // 0xFF picks lane 3 of each half, copying each pixel's alpha over its four lanes.
  const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
  const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
  // The source is premultiplied, so only the destination is scaled: s 128 at alpha 128 over d 200
  // gives 128 + 100 = 228.
  return _mm_add_epi16(s, DivideBy255(_mm_mullo_epi16(d, rest)));
}
#endif
}  // namespace

void BlendSpan(Uint32* dst, const Uint32* src, int n, const pixel::Modulation& tint) {
  const bool plain = tint.Identity();
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  // Arguments run from the highest lane down, so this order lines up with the b, g, r, a lanes of
  // the widened pixels.
  const __m128i k = _mm_set_epi16(static_cast<short>(tint.a), static_cast<short>(tint.r), static_cast<short>(tint.g),
                                  static_cast<short>(tint.b), static_cast<short>(tint.a), static_cast<short>(tint.r),
                                  static_cast<short>(tint.g), static_cast<short>(tint.b));
  for (; i + 4 <= n; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, zero)) == 0xFFFF) continue;  // nothing shows
    __m128i low = _mm_unpacklo_epi8(s, zero), high = _mm_unpackhi_epi8(s, zero);
    if (!plain) {
      low = DivideBy255(_mm_mullo_epi16(low, k));
      high = DivideBy255(_mm_mullo_epi16(high, k));
    }
    __m128i* out = reinterpret_cast<__m128i*>(dst + i);
    const __m128i d = _mm_loadu_si128(out);
    low = OverWide(_mm_unpacklo_epi8(d, zero), low);
    high = OverWide(_mm_unpackhi_epi8(d, zero), high);
    _mm_storeu_si128(out, _mm_packus_epi16(low, high));
  }
#endif
  for (; i < n; ++i) BlendOne(dst[i], src[i], tint, plain);
}

void FillSpan(Uint32* dst, int n, Uint32 colour) {
  const bool opaque = pixel::Alpha(colour) == 255;
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i fill = _mm_set1_epi32(static_cast<int>(colour));
  // All four pixels are the same, so the widened low half serves both halves below.
  const __m128i wide = _mm_unpacklo_epi8(fill, zero);
  for (; i + 4 <= n; i += 4) {
    __m128i* out = reinterpret_cast<__m128i*>(dst + i);
    if (opaque) {
      _mm_storeu_si128(out, fill);
      continue;
    }
    const __m128i d = _mm_loadu_si128(out);
    const __m128i low = OverWide(_mm_unpacklo_epi8(d, zero), wide);
    const __m128i high = OverWide(_mm_unpackhi_epi8(d, zero), wide);
    _mm_storeu_si128(out, _mm_packus_epi16(low, high));
  }
#endif
  for (; i < n; ++i) dst[i] = opaque ? colour : pixel::Over(dst[i], colour);
}

}  // namespace platform
