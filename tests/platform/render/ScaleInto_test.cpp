// Bilinear scaling of a part of a picture: flat stretches made once and copied give exactly the
// pixels of filtering every pixel on its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/render/PixelMath.h"
#include "platform/render/Resample.h"

using namespace platform;

namespace {

// Every destination pixel filtered on its own, as the scaling is defined.
void ScalePixelByPixel(const PixelImage& src, const SDL_Rect& from, PixelImage& dst, const SDL_Rect& to) {
  // For one axis, maps the centre of destination pixel i into the source and gives the first of
  // two neighbouring pixels and the second one's weight in 256ths. Scaling 14 pixels to 60, i = 0
  // lands at -0.38 and is clamped to 0, i = 59 lands at 13.38 and is clamped to 13.
  const auto tap = [](int i, int srcStart, int srcLength, int dstLength, int& first, Uint32& weight) {
    const double step = static_cast<double>(srcLength) / dstLength;
    const double at = std::clamp((i + 0.5) * step - 0.5, 0.0, static_cast<double>(srcLength - 1));
    // Stopping at srcLength - 2 keeps the second pixel inside the part: position 13 of 14 becomes
    // pixel 12 with weight 256. The max covers a length of 1.
    const int whole = std::min(static_cast<int>(at), std::max(0, srcLength - 2));
    first = srcStart + whole;
    weight = srcLength > 1 ? static_cast<Uint32>(std::lround((at - whole) * 256.0)) : 0u;
  };
  // A part one pixel wide or high serves as its own neighbour, so nothing outside it is read.
  // Stepping down by src.width relies on rows stored without padding.
  const int nextColumn = from.w > 1 ? 1 : 0, nextRow = from.h > 1 ? src.width : 0;
  for (int y = 0; y < to.h; ++y)
    for (int x = 0; x < to.w; ++x) {
      // Pixels off the destination are skipped, but tap still gets the full to.w and to.h, so an
      // overhang crops the result without changing its scale.
      if (to.x + x < 0 || to.y + y < 0 || to.x + x >= dst.width || to.y + y >= dst.height) continue;
      int column = 0, row = 0;
      Uint32 fx = 0, fy = 0;
      tap(x, from.x, from.w, to.w, column, fx);
      tap(y, from.y, from.h, to.h, row, fy);
      const Uint32* p = src.Row(row) + column;
      dst.Row(to.y + y)[to.x + x] = pixel::Bilerp(p[0], p[nextColumn], p[nextRow], p[nextRow + nextColumn], fx, fy);
    }
}

Uint32 Noise(unsigned& state) {
  state = state * 1664525u + 1013904223u;
  return state | 0xFF000000u;
}

// A picture of 24 x 20: noise around a part that `paint` paints over.
template <class Paint>
PixelImage Picture(Paint paint) {
  PixelImage image(24, 20);
  // The seed is fixed, so the noise is the same in each picture and a failure repeats.
  unsigned state = 7;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) image.Row(y)[x] = Noise(state);
  paint(image);
  return image;
}

// Nothing is clipped here: the part must lie within the image.
void FillPart(PixelImage& image, const SDL_Rect& part, Uint32 colour) {
  for (int y = part.y; y < part.y + part.h; ++y)
    for (int x = part.x; x < part.x + part.w; ++x) image.Row(y)[x] = colour;
}

struct Case {
  std::string what;
  PixelImage source;
};

std::vector<Case> Sources() {
  // The first six scalings take exactly this part, so a filter reading past its edge would pick up
  // the surrounding noise.
  const SDL_Rect inner{4, 3, 14, 12};
  std::vector<Case> cases;
  cases.push_back({"noise", Picture([](PixelImage&) {})});
  cases.push_back({"a flat middle", Picture([&](PixelImage& p) { FillPart(p, inner, 0xFF203040u); })});
  cases.push_back({"a flat middle with one odd pixel", Picture([&](PixelImage& p) {
                     FillPart(p, inner, 0xFF203040u);
                     p.Row(9)[10] = 0x80102030u;
                   })});
  cases.push_back({"bands across", Picture([&](PixelImage& p) {
                     for (int y = inner.y; y < inner.y + inner.h; ++y)
                       FillPart(p, {inner.x, y, inner.w, 1}, y < 8 ? 0xFF405060u : 0x60302010u);
                   })});
  cases.push_back({"bands down, half transparent", Picture([&](PixelImage& p) {
                     for (int x = inner.x; x < inner.x + inner.w; ++x)
                       FillPart(p, {x, inner.y, 1, inner.h}, (x / 3) % 2 ? 0x80402000u : 0x00000000u);
                   })});
  cases.push_back({"rows repeated in pairs", Picture([&](PixelImage& p) {
                     unsigned state = 3;
                     // Writing y + 1 stays inside the part only because its height is even: the
                     // last pair is rows 13 and 14.
                     for (int y = inner.y; y < inner.y + inner.h; y += 2)
                       for (int x = inner.x; x < inner.x + inner.w; ++x)
                         p.Row(y)[x] = p.Row(y + 1)[x] = Noise(state);
                   })});
  return cases;
}

TEST(ScaleInto, GivesThePixelsOfFilteringEachPixelOnItsOwn) {
  struct Scaling {
    SDL_Rect from, to;
  };
  const Scaling scalings[] = {
      {{4, 3, 14, 12}, {0, 0, 60, 50}},     // stretched
      {{4, 3, 14, 12}, {5, 2, 14, 12}},     // one to one
      {{4, 3, 14, 12}, {1, 1, 6, 5}},       // shrunk
      {{4, 3, 14, 12}, {0, 0, 70, 7}},      // wider, and flatter
      {{4, 3, 14, 12}, {0, 0, 9, 40}},      // narrower, and taller
      {{4, 3, 14, 12}, {-13, -9, 90, 77}},  // overhanging the destination on every side
      {{6, 5, 1, 9}, {2, 2, 30, 40}},       // a column
      {{6, 5, 9, 1}, {2, 2, 30, 40}},       // a row
      {{0, 0, 24, 20}, {3, 4, 47, 33}},     // the whole picture
  };
  for (const Case& c : Sources())
    for (const Scaling& s : scalings) {
      PixelImage expected(64, 56), made(64, 56);
      // Both images start with the same backdrop, and whole images are compared, so a pixel
      // written outside the target rectangle fails the test too.
      std::fill(expected.pixels.begin(), expected.pixels.end(), 0x12345678u);
      made.pixels = expected.pixels;
      ScalePixelByPixel(c.source, s.from, expected, s.to);
      ScaleInto(c.source, s.from, made, s.to);
      EXPECT_EQ(made.pixels, expected.pixels)
          << c.what << ", from " << s.from.x << "," << s.from.y << " " << s.from.w << "x" << s.from.h << " to "
          << s.to.x << "," << s.to.y << " " << s.to.w << "x" << s.to.h;
    }
}

}  // namespace
