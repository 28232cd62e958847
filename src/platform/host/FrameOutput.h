#pragma once
#include <SDL.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "platform/core/Math.h"

namespace platform {

class Renderer;

// What the frame loop needs of the screen: a renderer to draw into (or none), the pending input
// and window events, and the pacing of frames. The window and the headless output each implement it.
class FrameOutput {
 public:
  struct Events {
    std::function<void(int finger, Vec2 canvas)> pointerDown, pointerMove, pointerUp;
    std::function<void()> backKey, statsKey, quit;
    std::function<void(bool focused)> focus;
  };

  virtual ~FrameOutput() = default;
  // Null when this frame is not drawn.
  virtual Renderer* FrameRenderer(long long frame) = 0;
  // Delivers the window's input since the last call (headless: nothing).
  virtual void PumpEvents(const Events& events) = 0;
  // Shows the drawn frame; `shot` names a PNG to write it to, if any. Returns false when the
  // picture could not be written.
  virtual bool Present(const std::filesystem::path& shot) = 0;
  // Real seconds since the previous frame (waits to keep the frame rate; headless: the fixed dt).
  virtual double NextFrameSeconds() = 0;
};

// Saves what the renderer drew as a PNG.
bool SaveRendererPng(SDL_Renderer* renderer, const std::filesystem::path& file);
// Saves a surface (of any pixel format) as a PNG.
bool SaveSurfacePng(SDL_Surface* picture, const std::filesystem::path& file);

// The game area inside an output of the given size: the 1080:1920 canvas, scaled to fit, with bars.
SDL_Rect LetterboxViewport(int outputWidth, int outputHeight);

std::unique_ptr<FrameOutput> MakeHeadlessOutput(double dt, bool renderEveryFrame, std::set<long long> shotFrames);
// Null (with a log line) when no window can be opened.
std::unique_ptr<FrameOutput> MakeWindowOutput(const std::string& title);

}  // namespace platform
