#include <algorithm>
#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/device/Display.h"
#include "platform/host/FrameOutput.h"
#include "platform/render/Renderer.h"

namespace platform {

namespace {

// A resizable portrait window. The canvas keeps its aspect with bars; a hidden or minimised
// window stops the frame loop until it is shown again.
class WindowOutput final : public FrameOutput {
 public:
  WindowOutput(SDL_Window* window, SDL_Renderer* sdl) : _window(window), _sdl(sdl), _renderer(sdl) {
    _last = SDL_GetPerformanceCounter();
  }
  ~WindowOutput() override {
    if (Renderer::Current() == &_renderer) Renderer::SetCurrent(nullptr);
    if (_target) SDL_DestroyTexture(_target);
    SDL_DestroyRenderer(_sdl);
    SDL_DestroyWindow(_window);
  }

  // The game area of the window; with a rendering size asked for below the screen's, the frame
  // is drawn into a texture that much smaller and scaled up to the area when presented.
  Renderer* FrameRenderer(long long) override {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_sdl, &w, &h);
    _letterbox = LetterboxViewport(w, h);
    _scaled = UseScaledTarget();
    SDL_SetRenderTarget(_sdl, _scaled ? _target : nullptr);
    _renderer.SetViewport(_scaled ? SDL_Rect{0, 0, _targetW, _targetH} : _letterbox);
    Renderer::SetCurrent(&_renderer);
    return &_renderer;
  }

  void PumpEvents(const Events& events) override {
    SDL_Event e;
    while (Poll(e)) Handle(e, events);
  }

  bool Present(const std::filesystem::path& shot) override {
    if (_scaled) {
      SDL_SetRenderTarget(_sdl, nullptr);
      SDL_RenderSetViewport(_sdl, nullptr);
      SDL_RenderSetClipRect(_sdl, nullptr);
      SDL_SetRenderDrawColor(_sdl, 0, 0, 0, 255);
      SDL_RenderClear(_sdl);
      SDL_RenderCopy(_sdl, _target, nullptr, &_letterbox);
    }
    const bool ok = shot.empty() || SaveRendererPng(_sdl, shot);
    SDL_RenderPresent(_sdl);
    return ok;
  }

  double NextFrameSeconds() override {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    if (Display::vSyncCount != _vSync) {
      _vSync = Display::vSyncCount;
      SDL_RenderSetVSync(_sdl, _vSync > 0 ? 1 : 0);
    }
    // With vertical sync on, presenting paces the frames; otherwise the target frame rate does.
    const double target = (_vSync == 0 && Display::targetFrameRate > 0) ? 1.0 / Display::targetFrameRate : 0.0;
    double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - _last) / frequency;
    if (elapsed < target) {
      SDL_Delay(static_cast<Uint32>((target - elapsed) * 1000.0));
      while ((elapsed = static_cast<double>(SDL_GetPerformanceCounter() - _last) / frequency) < target) {
      }
    }
    _last = SDL_GetPerformanceCounter();
    if (_resumed) {  // time spent hidden is not game time
      _resumed = false;
      return target > 0 ? target : 1.0 / 60.0;
    }
    return elapsed;
  }

 private:
  // The share of the screen's resolution the game asked to render at (ResolutionScaler), applied
  // to the game area; a texture of that size is made when the size changes. False (draw straight
  // into the window) at full size, or when no such texture can be made.
  bool UseScaledTarget() {
    const std::optional<Resolution> asked = Display::RequestedResolution();
    const int screenW = Display::ScreenWidth();
    if (!asked || asked->width <= 0 || screenW <= 0 || asked->width >= screenW) return false;
    const float share = static_cast<float>(asked->width) / static_cast<float>(screenW);
    const int w = std::max(1, static_cast<int>(static_cast<float>(_letterbox.w) * share));
    const int h = std::max(1, static_cast<int>(static_cast<float>(_letterbox.h) * share));
    if (w != _targetW || h != _targetH) {
      if (_target) SDL_DestroyTexture(_target);
      _target = SDL_CreateTexture(_sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
      _targetW = w;
      _targetH = h;
      if (!_target) LogLine(std::string("drawing at full size: no texture to scale up from: ") + SDL_GetError());
    }
    return _target != nullptr;
  }

  // While the window is hidden, wait for events instead of running frames.
  bool Poll(SDL_Event& e) {
    if (!_hidden) return SDL_PollEvent(&e) != 0;
    if (SDL_WaitEvent(&e) == 0) return false;
    return true;
  }

  Vec2 ToCanvas(float outputX, float outputY) const {
    const SDL_Rect vp = _letterbox;
    const float scale = vp.h / 1920.0f;
    return {(outputX - vp.x) / scale, (outputY - vp.y) / scale};
  }
  // Window coordinates to renderer output pixels (they differ on high-density screens).
  Vec2 MouseToCanvas(int x, int y) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(_window, &ww, &wh);
    SDL_GetRendererOutputSize(_sdl, &ow, &oh);
    return ToCanvas(x * static_cast<float>(ow) / ww, y * static_cast<float>(oh) / wh);
  }
  Vec2 TouchToCanvas(float nx, float ny) const {
    int ow = 1, oh = 1;
    SDL_GetRendererOutputSize(_sdl, &ow, &oh);
    return ToCanvas(nx * ow, ny * oh);
  }
  static int Finger(SDL_FingerID id) { return static_cast<int>(id % 1000) + 1; }  // 0 is the mouse

  void Handle(const SDL_Event& e, const Events& events) {
    switch (e.type) {
      case SDL_QUIT:
        events.quit();
        break;
      case SDL_KEYDOWN:
        if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) events.backKey();
        if (!e.key.repeat && e.key.keysym.sym == SDLK_F3) events.statsKey();
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          events.pointerDown(0, MouseToCanvas(e.button.x, e.button.y));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK))
          events.pointerMove(0, MouseToCanvas(e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          events.pointerUp(0, MouseToCanvas(e.button.x, e.button.y));
        break;
      case SDL_FINGERDOWN:
        events.pointerDown(Finger(e.tfinger.fingerId), TouchToCanvas(e.tfinger.x, e.tfinger.y));
        break;
      case SDL_FINGERMOTION:
        events.pointerMove(Finger(e.tfinger.fingerId), TouchToCanvas(e.tfinger.x, e.tfinger.y));
        break;
      case SDL_FINGERUP:
        events.pointerUp(Finger(e.tfinger.fingerId), TouchToCanvas(e.tfinger.x, e.tfinger.y));
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            events.focus(true);
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            events.focus(false);
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN:
            _hidden = true;
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_EXPOSED:
            if (_hidden) _resumed = true;
            _hidden = false;
            break;
        }
        break;
    }
  }

  SDL_Window* _window;
  SDL_Renderer* _sdl;
  Renderer _renderer;
  SDL_Rect _letterbox{0, 0, 1080, 1920};  // the game area in window output pixels
  SDL_Texture* _target = nullptr;          // the smaller frame, when the game renders below full size
  int _targetW = 0, _targetH = 0;
  bool _scaled = false;
  Uint64 _last = 0;
  int _vSync = -1;
  bool _hidden = false;
  bool _resumed = false;
};

}  // namespace

std::unique_ptr<FrameOutput> MakeWindowOutput(const std::string& title) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    LogLine(std::string("no window can be opened: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    LogLine(std::string("no window can be opened: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window, 270, 480);
  SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!sdl) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!sdl) {
    LogLine(std::string("no renderer for the window: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    return nullptr;
  }
  return std::make_unique<WindowOutput>(window, sdl);
}

}  // namespace platform
