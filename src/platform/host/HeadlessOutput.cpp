#include <set>

#include "platform/core/Log.h"
#include "platform/host/FrameOutput.h"
#include "platform/render/Renderer.h"

namespace platform {

namespace {

// Draws (only when asked) with SDL's software renderer into a canvas-sized surface, so that
// pictures come out the same on any machine, display or none.
class HeadlessOutput final : public FrameOutput {
 public:
  HeadlessOutput(double dt, bool everyFrame, std::set<long long> shotFrames)
      : _dt(dt), _everyFrame(everyFrame), _shotFrames(std::move(shotFrames)) {
    if (!everyFrame && _shotFrames.empty()) return;
    _surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    if (_surface) _sdl = SDL_CreateSoftwareRenderer(_surface);
    if (!_sdl) {
      LogLine(std::string("no offscreen renderer: ") + SDL_GetError());
      return;
    }
    _renderer = std::make_unique<Renderer>(_sdl, _surface);  // drawn into directly: see Renderer
    _renderer->SetViewport(LetterboxViewport(1080, 1920));
  }
  ~HeadlessOutput() override {
    if (Renderer::Current() == _renderer.get()) Renderer::SetCurrent(nullptr);
    _renderer.reset();
    if (_sdl) SDL_DestroyRenderer(_sdl);
    if (_surface) SDL_FreeSurface(_surface);
  }

  Renderer* FrameRenderer(long long frame) override {
    Renderer* r = (_everyFrame || _shotFrames.count(frame)) ? _renderer.get() : nullptr;
    Renderer::SetCurrent(r);
    return r;
  }
  void PumpEvents(const Events&) override {}
  bool Present(const std::filesystem::path& shot) override {
    if (shot.empty() || !_sdl) return shot.empty();
    return SaveRendererPng(_sdl, shot);
  }
  double NextFrameSeconds() override { return _dt; }

 private:
  double _dt;
  bool _everyFrame;
  std::set<long long> _shotFrames;
  SDL_Surface* _surface = nullptr;
  SDL_Renderer* _sdl = nullptr;
  std::unique_ptr<Renderer> _renderer;
};

}  // namespace

std::unique_ptr<FrameOutput> MakeHeadlessOutput(double dt, bool renderEveryFrame, std::set<long long> shotFrames) {
  return std::make_unique<HeadlessOutput>(dt, renderEveryFrame, std::move(shotFrames));
}

}  // namespace platform
