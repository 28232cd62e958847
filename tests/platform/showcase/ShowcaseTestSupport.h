#pragma once
// The showcase content folder (tests/fixtures/showcase) run by the real binary, and the
// screenshots it writes read back as pixels.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/Process.h"

namespace showcase_test {

inline const std::filesystem::path kShowcase = std::filesystem::path(MOODCUT_TEST_FIXTURES) / "showcase";

// Where the scene puts things, in reference-canvas pixels (1080 x 1920, top left origin).
inline constexpr SDL_Point kEmptyCorner{12, 12};
inline constexpr SDL_Rect kPanel{90, 120, 900, 300};
inline constexpr SDL_Rect kTotals{130, 150, 820, 240};  // the text inside the panel
inline constexpr SDL_Rect kPlayButton{240, 1560, 600, 180};
inline constexpr int kFaceLeftColumn = 240;  // the left face falls straight down this column

struct Rgb {
  int r = 0, g = 0, b = 0;
  int DistanceTo(const Rgb& o) const { return std::abs(r - o.r) + std::abs(g - o.g) + std::abs(b - o.b); }
};

// Colours of the scene: the camera's background, and the panel's tint faded by the canvas group.
inline constexpr Rgb kBackground{0x14, 0x1a, 0x2e};
inline constexpr float kGroupAlpha = 0.8f;
inline Rgb Faded(const Rgb& c) {
  auto mix = [](int over, int under) { return static_cast<int>(over * kGroupAlpha + under * (1 - kGroupAlpha) + 0.5f); };
  return {mix(c.r, kBackground.r), mix(c.g, kBackground.g), mix(c.b, kBackground.b)};
}
inline const Rgb kPanelColour = Faded({0x34, 0xe0, 0xa1});

// A PNG read back into memory, one colour per pixel.
class Picture {
 public:
  explicit Picture(const std::filesystem::path& file) {
    if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
      _surface.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0));
      SDL_FreeSurface(loaded);
    }
  }
  bool Loaded() const { return _surface != nullptr; }
  int Width() const { return _surface ? _surface->w : 0; }
  int Height() const { return _surface ? _surface->h : 0; }
  Rgb At(int x, int y) const {
    const auto* row = static_cast<const Uint8*>(_surface->pixels) + y * _surface->pitch;
    const Uint32 argb = reinterpret_cast<const Uint32*>(row)[x];
    return {static_cast<int>((argb >> 16) & 0xff), static_cast<int>((argb >> 8) & 0xff), static_cast<int>(argb & 0xff)};
  }
  // How many pixels of the rectangle stand out from `colour` by more than `tolerance`.
  int CountUnlike(const SDL_Rect& r, const Rgb& colour, int tolerance) const {
    int count = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x) count += At(x, y).DistanceTo(colour) > tolerance;
    return count;
  }
  // The first row from `top` down to `bottom` in column x that is not background: the top of
  // whatever is drawn there; -1 when there is nothing.
  int FirstRowUnlikeBackground(int x, int top, int bottom) const {
    for (int y = top; y < bottom; ++y)
      if (At(x, y).DistanceTo(kBackground) > 30) return y;
    return -1;
  }

 private:
  struct Free {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
  };
  std::unique_ptr<SDL_Surface, Free> _surface;
};

// Runs the showcase headless with a fixed frame length and seed, in its own data folder.
inline test_support::ProcessResult RunShowcase(const std::filesystem::path& content, const test_support::TempDir& dir,
                                               std::vector<std::string> extra) {
  std::vector<std::string> args{"--headless", "--content",   content.string(), "--data-dir", (dir / "data").string(),
                                "--seed",     "1",           "--dt",           "0.016666667"};
  args.insert(args.end(), extra.begin(), extra.end());
  return test_support::RunGame(args);
}

}  // namespace showcase_test
