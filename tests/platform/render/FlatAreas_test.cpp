// The flat areas of a picture: how far each 2 x 2 block's single colour is vouched for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/render/FlatAreas.h"
#include "platform/render/PixelImage.h"

using namespace platform;

namespace {

Uint32 Tap(const PixelImage& image, int x, int y) {
  return x >= 0 && y >= 0 && x < image.width && y < image.height ? image.Row(y)[x] : 0u;
}

bool Flat(const PixelImage& image, int x, int y) {
  const Uint32 c = Tap(image, x, y);
  return Tap(image, x + 1, y) == c && Tap(image, x, y + 1) == c && Tap(image, x + 1, y + 1) == c;
}

// A disc of one colour with a band of another through it and a few odd pixels.
PixelImage Badge(int w, int h) {
  PixelImage image(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int dx = 2 * x - w, dy = 2 * y - h;
      if (dx * dx + dy * dy > w * h * 3 / 4) continue;
      image.Row(y)[x] = (y > h / 3 && y < h / 2) ? 0xFF202020u : 0xFFE03030u;
      if ((x * 7 + y * 13) % 97 == 0) image.Row(y)[x] = 0x80402010u;
    }
  return image;
}

// Every block within a flat block's reach has its colour (checked block by block, pictures out
// to their transparent surroundings), and a reach is not needlessly short: one more block out
// would reach a block of another colour or a mixed one.
TEST(FlatAreas, EveryBlockWithinReachHasTheSameColourAndTheReachIsTight) {
  for (const auto& [w, h] : {std::pair{1, 1}, {2, 3}, {17, 9}, {40, 40}, {63, 31}}) {
    const PixelImage image = Badge(w, h);
    const FlatAreas areas(image);
    int flatBlocks = 0;
    for (int y = -2; y <= h; ++y)
      for (int x = -2; x <= w; ++x) {
        const int reach = areas.Reach(x, y);
        ASSERT_EQ(reach >= 0, Flat(image, x, y)) << w << "x" << h << " block " << x << "," << y;
        if (reach < 0) continue;
        ++flatBlocks;
        const Uint32 colour = Tap(image, x, y);
        bool tight = reach == FlatAreas::kMaxReach;
        for (int by = y - reach - 1; by <= y + reach + 1; ++by)
          for (int bx = x - reach - 1; bx <= x + reach + 1; ++bx) {
            const bool same = Flat(image, bx, by) && Tap(image, bx, by) == colour;
            if (std::max(std::abs(bx - x), std::abs(by - y)) <= reach)
              ASSERT_TRUE(same) << w << "x" << h << " block " << x << "," << y << " reach " << reach;
            else if (!same)
              tight = true;
          }
        EXPECT_TRUE(tight) << w << "x" << h << " block " << x << "," << y << " reach " << reach;
      }
    EXPECT_GT(flatBlocks, (w + 3) * (h + 3) / 2);
  }
}

TEST(FlatAreas, BlocksOffTheMapAreLeftToTheFilter) {
  const PixelImage image = Badge(8, 8);
  const FlatAreas areas(image);
  for (const auto& [x, y] : {std::pair{-3, 0}, {0, -3}, {9, 0}, {0, 9}}) EXPECT_EQ(areas.Reach(x, y), -1);
  EXPECT_GE(areas.Reach(-2, -2), 0);
}

}  // namespace
