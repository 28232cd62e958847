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

#include "support/Picture.h"
#include "support/Process.h"

namespace showcase_test {

using test_support::Picture;
using test_support::Rgb;

inline const std::filesystem::path kShowcase = std::filesystem::path(MOODCUT_TEST_FIXTURES) / "showcase";

// Where the scene puts things, in reference-canvas pixels (1080 x 1920, top left origin).
inline constexpr SDL_Point kEmptyCorner{12, 12};
inline constexpr SDL_Rect kPanel{90, 120, 900, 300};
inline constexpr SDL_Rect kTotals{130, 150, 820, 240};  // the text inside the panel
inline constexpr SDL_Rect kPlayButton{240, 1560, 600, 180};
inline constexpr int kFaceLeftColumn = 240;  // the left face falls straight down this column

// Colours of the scene: the camera's background, and the panel's tint faded by the canvas group.
inline constexpr Rgb kBackground{0x14, 0x1a, 0x2e};
inline constexpr float kGroupAlpha = 0.8f;
inline Rgb Faded(const Rgb& c) {
  auto mix = [](int over, int under) { return static_cast<int>(over * kGroupAlpha + under * (1 - kGroupAlpha) + 0.5f); };
  return {mix(c.r, kBackground.r), mix(c.g, kBackground.g), mix(c.b, kBackground.b)};
}
inline const Rgb kPanelColour = Faded({0x34, 0xe0, 0xa1});

// The first row from `top` down to `bottom` in column x that is not background: the top of
// whatever is drawn there; -1 when there is nothing.
inline int FirstRowUnlikeBackground(const Picture& picture, int x, int top, int bottom) {
  for (int y = top; y < bottom; ++y)
    if (picture.At(x, y).DistanceTo(kBackground) > 30) return y;
  return -1;
}

// Runs the showcase headless with a fixed frame length and seed, in its own data folder.
inline test_support::ProcessResult RunShowcase(const std::filesystem::path& content, const test_support::TempDir& dir,
                                               std::vector<std::string> extra) {
  std::vector<std::string> args{"--headless", "--content",   content.string(), "--data-dir", (dir / "data").string(),
                                "--seed",     "1",           "--dt",           "0.016666667"};
  args.insert(args.end(), extra.begin(), extra.end());
  return test_support::RunGame(args);
}

}  // namespace showcase_test
