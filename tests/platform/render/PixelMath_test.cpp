// Blending, tinting and filtering of premultiplied pixels, and the cache of derived pictures.
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/BlendSpan.h"
#include "platform/render/ImageCache.h"
#include "platform/render/PixelMath.h"

using namespace platform;

namespace {

// Channels must be at most 255, as a larger value would spill into the channel above.
Uint32 Argb(Uint32 a, Uint32 r, Uint32 g, Uint32 b) { return (a << 24) | (r << 16) | (g << 8) | b; }

TEST(PixelMath, OverKeepsOpaqueSourcesAndSkipsTransparentOnes) {
  const Uint32 sky = Argb(255, 51, 102, 153);
  EXPECT_EQ(pixel::Over(sky, Argb(255, 1, 2, 3)), Argb(255, 1, 2, 3));
  EXPECT_EQ(pixel::Over(sky, 0u), sky);
}

TEST(PixelMath, HalfTransparentWhiteOverBlackIsMidGrey) {
  const Uint32 halfWhite = pixel::Premultiply(Argb(128, 255, 255, 255));
  // Premultiplying scales colour by alpha, 255 * 128 / 255 = 128, so Over then only has to add
  // what black lets through, which is nothing.
  EXPECT_EQ(halfWhite, Argb(128, 128, 128, 128));
  EXPECT_EQ(pixel::Over(Argb(255, 0, 0, 0), halfWhite), Argb(255, 128, 128, 128));
}

TEST(PixelMath, ModulationTintsColourAndFadesAlpha) {
  const pixel::Modulation red = pixel::ModulationOf(255, 0, 0, 255);
  EXPECT_EQ(pixel::Modulate(Argb(255, 200, 200, 200), red), Argb(255, 200, 0, 0));
  const pixel::Modulation fade = pixel::ModulationOf(255, 255, 255, 51);  // a fifth
  EXPECT_TRUE(fade.Grey());
  // Colour fades along with alpha because the pixel is premultiplied: 100 / 5 = 20.
  EXPECT_EQ(pixel::Modulate(Argb(255, 255, 100, 0), fade), Argb(51, 51, 20, 0));
}

TEST(PixelMath, BilerpWeighsTheFourNeighbours) {
  const Uint32 black = Argb(255, 0, 0, 0), white = Argb(255, 255, 255, 255);
  EXPECT_EQ(pixel::Bilerp(black, white, black, white, 0, 0), black);
  EXPECT_EQ(pixel::Bilerp(black, white, black, white, 256, 0), white);
  // Weights run from 0 to 256, so 128 is exactly half; 127.5 is cut to 127. Both rows are alike,
  // so the vertical weight of 77 changes nothing.
  EXPECT_EQ(pixel::Bilerp(black, white, black, white, 128, 77), Argb(255, 127, 127, 127));
  EXPECT_EQ(pixel::Bilerp(0u, 0u, white, white, 0, 128), Argb(127, 127, 127, 127));
}

// The four-at-a-time loop and the one-at-a-time tail give what the per-pixel formulas give.
TEST(BlendSpan, MatchesModulateThenOverForEveryPixel) {
  std::vector<Uint32> src, dst;
  // Eleven pixels make two groups of four and a tail of three. Every fourth source is transparent,
  // so groups mix empty and visible pixels.
  for (Uint32 i = 0; i < 11; ++i) {
    src.push_back(i % 4 == 0 ? 0u : pixel::Premultiply(Argb(23 * i + 10, 200 - 9 * i, 17 * i, 255 - 20 * i)));
    dst.push_back(Argb(255, 30 * i % 256, 90, 255 - 7 * i));
  }
  // No tint, fading alone, and colour with fading.
  for (const pixel::Modulation& tint : {pixel::ModulationOf(255, 255, 255, 255), pixel::ModulationOf(255, 255, 255, 128),
                                        pixel::ModulationOf(40, 200, 90, 230)}) {
    // BlendSpan writes in place, so each tint starts from a fresh copy and `dst` stays intact for
    // the expected values.
    std::vector<Uint32> blended = dst;
    BlendSpan(blended.data(), src.data(), static_cast<int>(src.size()), tint);
    for (size_t i = 0; i < src.size(); ++i)
      EXPECT_EQ(blended[i], pixel::Over(dst[i], pixel::Modulate(src[i], tint))) << "pixel " << i;
  }
}

std::shared_ptr<const PixelImage> BlankPicture(int w, int h) { return std::make_shared<PixelImage>(w, h); }

TEST(ImageCache, DropsTheLeastRecentlyUsedBeyondItsSize) {
  // The limit is in bytes, 400 for each picture at four bytes a pixel.
  ImageCache cache(3 * 100 * 4);  // three 10 x 10 pictures
  const auto key = [](int n) { return DerivedImageKey{1, 0, 0, 10, 10, n, n}; };
  for (int n = 1; n <= 3; ++n) cache.Add(key(n), BlankPicture(10, 10));
  EXPECT_NE(cache.Find(key(1)), nullptr);  // 1 is now the most recent; 2 the oldest
  // A fourth picture would bring the total to 1600 bytes, so one has to go: number 2, since the
  // Find above refreshed number 1.
  cache.Add(key(4), BlankPicture(10, 10));
  EXPECT_EQ(cache.Count(), 3u);
  EXPECT_EQ(cache.Bytes(), 1200u);
  EXPECT_EQ(cache.Find(key(2)), nullptr);
  EXPECT_NE(cache.Find(key(1)), nullptr);
  EXPECT_NE(cache.Find(key(4)), nullptr);
}

TEST(ImageCache, KeysDifferBySlicing) {
  // One mebibyte leaves ample room, so the miss below comes from the differing border and not from
  // eviction.
  ImageCache cache(1 << 20);
  DerivedImageKey plain{1, 0, 0, 10, 10, 20, 20};
  DerivedImageKey sliced = plain;
  sliced.borders[0] = 4;
  cache.Add(plain, BlankPicture(20, 20));
  EXPECT_EQ(cache.Find(sliced), nullptr);
}

}  // namespace
