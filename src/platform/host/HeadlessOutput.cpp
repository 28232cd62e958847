/*
 * Stands in for a window when the game runs without one: it delivers no input and never waits. The
 * constructor decides whether a canvas exists at all, FrameRenderer decides frame by frame whether
 * it is used, and Present writes the picture when given a path.
 */
#include <set>

#include "platform/core/Log.h"
#include "platform/host/FrameOutput.h"
#include "platform/render/Renderer.h"
#include "platform/render/SurfaceCanvas.h"

namespace platform {

namespace {

// Draws (only when asked) with SDL's software renderer into a canvas-sized surface, so that
// pictures come out the same on any machine, display or none.
class HeadlessOutput final : public FrameOutput {
 public:
  HeadlessOutput(double dt, bool everyFrame, std::set<long long> shotFrames)
      : _dt(dt), _everyFrame(everyFrame), _shotFrames(std::move(shotFrames)) {
    if (!everyFrame && _shotFrames.empty()) return;
    _canvas = std::make_unique<SurfaceCanvas>(1080, 1920, /*drawDirectly=*/true);
    if (!_canvas->ok()) {
      // A failure here does not stop the run: it goes on undrawn, and Present returns false if
      // given a path.
      LogLine(std::string("no offscreen renderer: ") + SDL_GetError());
      _canvas.reset();
      return;
    }
    _canvas->renderer()->SetViewport(LetterboxViewport(1080, 1920));
  }
  ~HeadlessOutput() override {
    // The current renderer is shared, so it is cleared only if it is this canvas's own, which is
    // about to be destroyed.
    if (_canvas && Renderer::Current() == _canvas->renderer()) Renderer::SetCurrent(nullptr);
  }

  Renderer* FrameRenderer(long long frame) override {
    // With shots asked for frame 10 alone, frame 9 gets null and frame 10 the canvas. Null is made
    // current too, so an undrawn frame leaves no earlier renderer in place.
    Renderer* r = _canvas && (_everyFrame || _shotFrames.count(frame)) ? _canvas->renderer() : nullptr;
    Renderer::SetCurrent(r);
    return r;
  }
  void PumpEvents(const Events&) override {}
  bool Present(const std::filesystem::path& shot) override {
    // Having no path counts as success; a path without a canvas is a failure.
    if (shot.empty() || !_canvas) return shot.empty();
    return SaveRendererPng(_canvas->sdl(), shot);
  }
  double NextFrameSeconds() override { return _dt; }

 private:
  double _dt;
  bool _everyFrame;
  std::set<long long> _shotFrames;
  std::unique_ptr<SurfaceCanvas> _canvas;  // null: nothing is drawn
};

}  // namespace

std::unique_ptr<FrameOutput> MakeHeadlessOutput(double dt, bool renderEveryFrame, std::set<long long> shotFrames) {
  return std::make_unique<HeadlessOutput>(dt, renderEveryFrame, std::move(shotFrames));
}

}  // namespace platform
