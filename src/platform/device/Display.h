#pragma once
#include <optional>

namespace platform {

struct Resolution {
  int width = 0;
  int height = 0;
  bool fullScreen = true;
  bool operator==(const Resolution&) const = default;
};

// Display settings the game asks for; the host reads them and applies what it can.
class Display {
 public:
  static constexpr int kUnlimitedFrameRate = -1;

  // Frames per second the loop aims at (kUnlimitedFrameRate: as fast as it can).
  static inline int targetFrameRate = 60;
  // Vertical blanks to wait per frame: 0 off, 1 on.
  static inline int vSyncCount = 0;

  // Pixels of the screen the game runs on: the current display mode, or a 1080 x 1920
  // phone screen headless (and when the display cannot be asked).
  static int ScreenWidth();
  static int ScreenHeight();

  // Records the size the game wants to render at; the host applies it to its back buffer.
  static void SetResolution(int width, int height, bool fullScreen = true);
  static std::optional<Resolution> RequestedResolution();

  // Back to the defaults (a fresh run, a test).
  static void Reset();
};

}  // namespace platform
