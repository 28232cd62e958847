#pragma once
#include <SDL.h>

#include <filesystem>
#include <memory>

#include "platform/core/WriterThread.h"
#include "platform/render/SurfaceCanvas.h"

namespace platform {

// The window's frame drawn by the game's own software drawing (as headless) into a frame of the
// drawing size, then copied, or stretched when the game renders below full size, into the
// window's surface and shown. Chosen when the window's GL would itself rasterise on the CPU: one
// copy a frame costs less there than handing every sprite to a software GL to rasterise.
//
// With `showAside`, every frame after the first is shown by a thread of its own: handing the
// pixels to the display and waiting until it has taken them can take milliseconds when the
// display's server waits for a processor, time the next frame's update and drawing need not
// wait for. Only for drivers whose window surface may be shown from another thread (X11, whose
// display connection SDL makes safe for threads); the frame loop touches the window surface
// only once the frame before is shown.
class SoftwareWindowFrame {
 public:
  SoftwareWindowFrame(SDL_Window* window, bool showAside);
  ~SoftwareWindowFrame();
  SoftwareWindowFrame(const SoftwareWindowFrame&) = delete;
  SoftwareWindowFrame& operator=(const SoftwareWindowFrame&) = delete;

  // The window's output size in pixels (0 x 0 when it has no surface).
  SDL_Point OutputSize();
  // The renderer for a frame of w x h pixels (made again when the size changes); null when no
  // frame of that size can be made.
  Renderer* Begin(int w, int h);
  // Puts the drawn frame into `area` of the window, black around it, writes it to `shot` if
  // asked, and shows it (aside, after the first frame, when asked to). False when the
  // screenshot could not be written.
  bool Show(const SDL_Rect& area, const std::filesystem::path& shot);

  // Whether the window's surface may be shown from a thread other than the frame loop's with
  // the current video driver.
  static bool DriverShowsAside();

 private:
  void Release();
  // Waits until the frame handed to the thread is on the screen.
  void FinishShowing();
  // Copies (or stretches) the frame into `area` of the window's surface.
  void Compose(SDL_Surface* window, const SDL_Rect& area);

  SDL_Window* _window;
  std::unique_ptr<SurfaceCanvas> _canvas;  // the frame drawn into; null until the first Begin
  bool _shownOnce = false;                 // the first frame is shown before the game goes on
  std::unique_ptr<WriterThread> _shower;   // shows the later frames, when asked to
};

// Whether the renderer is one of GL's that rasterise on the CPU (llvmpipe, softpipe, swrast,
// SwiftShader), read from the GL driver's own name.
bool RasterisesOnTheCpu(SDL_Renderer* renderer);

}  // namespace platform
