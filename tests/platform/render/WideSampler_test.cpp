// The eight-at-a-time sampler blends, sample for sample, the bilinear mix of each sample's block.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/FlatAreas.h"
#include "platform/render/PixelImage.h"
#include "platform/render/PixelMath.h"
#include "platform/render/WideSampler.h"

using namespace platform;

namespace {

// Flat bands, a soft diagonal edge and transparent corners.
PixelImage Picture(int w, int h) {
  PixelImage image(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (x + y < 6 || x + y > w + h - 8) continue;
      const Uint32 a = x > y ? 255u : 40u + static_cast<Uint32>(x * 5 % 200);
      image.Row(y)[x] = pixel::Premultiply((a << 24) | (y < h / 2 ? 0xE03030u : 0x3050F0u));
    }
  return image;
}

Uint32 Tap(const PixelImage& image, int x, int y) {
  return x >= 0 && y >= 0 && x < image.width && y < image.height ? image.Row(y)[x] : 0u;
}

Uint32 Expected(const PixelImage& image, Sint32 u, Sint32 v) {
  const int x = u >> 16, y = v >> 16;
  return pixel::Bilerp(Tap(image, x, y), Tap(image, x + 1, y), Tap(image, x, y + 1), Tap(image, x + 1, y + 1),
                       (static_cast<Uint32>(u) >> 8) & 0xFFu, (static_cast<Uint32>(v) >> 8) & 0xFFu);
}

TEST(WideSampler, EverySampleIsTheBilinearMixOfItsBlockTintedOverTheRow) {
  if (!WideSampler::Available()) GTEST_SKIP() << "no AVX2 here: rows are sampled one at a time";
  const PixelImage image = Picture(37, 29);
  const FlatAreas areas(image);
  struct Row {
    double u, v, du, dv;  // in picture pixels
    int n;
  };
  const Row rows[] = {
      {-1.5, 3.25, 0.71, 0.13, 48},    // turned a little, from the fade on the left
      {36.9, 27.9, -0.6, -0.8, 32},    // backwards, from the far corner
      {10.2, -1.9, 0.05, 0.93, 32},    // nearly down a column
      {0.3, 14.7, 1.93, 0.0, 16},      // shrunk, along a row
      {3.0, 5.0, 0.0, 0.0, 24},        // one spot
      {0.5, 20.5, 0.999, -0.045, 37},  // a tail that is not a whole group
  };
  const Uint32 backdrop = 0xFF2080C0u;
  for (const pixel::Modulation& tint : {pixel::Modulation{}, pixel::ModulationOf(255, 255, 255, 90),
                                        pixel::ModulationOf(30, 220, 140, 200)})
    for (const Row& row : rows) {
      const auto fixed = [](double x) { return static_cast<Sint32>(x * 65536.0); };
      const Sint32 u = fixed(row.u), v = fixed(row.v), du = fixed(row.du), dv = fixed(row.dv);
      std::vector<Uint32> out(static_cast<size_t>(row.n), backdrop);
      const int taken =
          WideSampler::Blend(areas, out.data(), row.n, u, v, du, dv, FlatAreas::Vouch::ForSteps(du, dv), tint);
      EXPECT_EQ(taken, row.n / 8 * 8) << "row from " << row.u << ", " << row.v;
      for (int i = 0; i < row.n; ++i) {
        const Uint32 expected =
            i < taken ? pixel::Over(backdrop, pixel::Modulate(Expected(image, u + i * du, v + i * dv), tint)) : backdrop;
        ASSERT_EQ(out[static_cast<size_t>(i)], expected)
            << "row from " << row.u << ", " << row.v << ", sample " << i << ", tint alpha " << tint.a;
      }
    }
}

TEST(WideSampler, StopsBeforeAGroupThatLeavesTheMap) {
  if (!WideSampler::Available()) GTEST_SKIP() << "no AVX2 here: rows are sampled one at a time";
  const PixelImage image = Picture(20, 20);
  const FlatAreas areas(image);
  std::vector<Uint32> out(64);
  const pixel::Modulation plain;
  // From block -2 one pixel a step to the right: blocks up to 20 are on the map, 21 is not.
  EXPECT_EQ(WideSampler::Blend(areas, out.data(), 64, -2 * 65536, 5 * 65536, 65536, 0, FlatAreas::Vouch::ForSteps(65536, 0), plain), 16);
  EXPECT_EQ(WideSampler::Blend(areas, out.data(), 64, -3 * 65536, 5 * 65536, 65536, 0, FlatAreas::Vouch::ForSteps(65536, 0), plain), 0);
}

}  // namespace
