#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/device/Display.h"
#include "platform/host/DisplayGl.h"
#include "platform/host/FrameOutput.h"
#include "platform/host/SoftwareWindowFrame.h"
#include "platform/render/Renderer.h"

namespace platform {

namespace {

// A resizable portrait window. The canvas keeps its aspect with bars; a hidden or minimised
// window stops the frame loop until it is shown again.
class WindowOutput final : public FrameOutput {
 public:
  // Draws through `sdl`, or, when it is null, with the game's software drawing (SoftwareWindowFrame).
  WindowOutput(SDL_Window* window, SDL_Renderer* sdl) : _window(window), _sdl(sdl) {
    if (sdl)
      _renderer = std::make_unique<Renderer>(sdl);
    else
      _software = std::make_unique<SoftwareWindowFrame>(window, SoftwareWindowFrame::DriverShowsAside());
  }
  ~WindowOutput() override {
    if (Renderer::Current() == _renderer.get()) Renderer::SetCurrent(nullptr);
    _software.reset();
    _renderer.reset();
    if (_target) SDL_DestroyTexture(_target);
    if (_sdl) SDL_DestroyRenderer(_sdl);
    SDL_DestroyWindow(_window);
  }

  // The game area of the window; with a rendering size asked for below the screen's, the frame
  // is drawn that much smaller and scaled up to the area when presented.
  Renderer* FrameRenderer(long long) override {
    const SDL_Point output = OutputSize();
    _letterbox = LetterboxViewport(output.x, output.y);
    const std::optional<SDL_Point> scaled = ScaledSize();
    if (_software) {
      Renderer* renderer = _software->Begin(scaled ? scaled->x : _letterbox.w, scaled ? scaled->y : _letterbox.h);
      Renderer::SetCurrent(renderer);
      return renderer;
    }
    _scaled = scaled && UseScaledTarget(*scaled);
    SDL_SetRenderTarget(_sdl, _scaled ? _target : nullptr);
    _renderer->SetViewport(_scaled ? SDL_Rect{0, 0, _targetW, _targetH} : _letterbox);
    Renderer::SetCurrent(_renderer.get());
    return _renderer.get();
  }

  void PumpEvents(const Events& events) override {
    SDL_Event e;
    while (Poll(e)) Handle(e, events);
  }

  bool Present(const std::filesystem::path& shot) override {
    if (_software) return _software->Show(_letterbox, shot);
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
      if (_sdl) SDL_RenderSetVSync(_sdl, _vSync > 0 ? 1 : 0);
    }
    // With vertical sync on, presenting paces the frames (a window surface has none to wait
    // for: there the display's refresh rate does); otherwise the target frame rate does.
    double target = (_vSync == 0 && Display::targetFrameRate > 0) ? 1.0 / Display::targetFrameRate : 0.0;
    if (_vSync > 0 && _software) target = 1.0 / RefreshRate();
    if (_last == 0) {
      // The first frame follows nothing shown, so nothing to pace it from: it is drawn at once
      // (waiting out a frame's length here only delayed the first picture) and lasts one frame.
      _last = SDL_GetPerformanceCounter();
      return target > 0 ? target : 1.0 / 60.0;
    }
    double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - _last) / frequency;
#ifdef __EMSCRIPTEN__
    target = 0.0;  // the page's animation frames pace the game; waiting here would stall the page
#endif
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
  // The window's drawable pixels (more than its size on a high-density screen).
  SDL_Point OutputSize() const {
    if (_software) return _software->OutputSize();
    SDL_Point size{0, 0};
    SDL_GetRendererOutputSize(_sdl, &size.x, &size.y);
    return size;
  }

  int RefreshRate() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(_window);
    return display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate
                                                                                                   : 60;
  }

  // The share of the screen's resolution the game asked to render at (ResolutionScaler), applied
  // to the game area; none at full size.
  std::optional<SDL_Point> ScaledSize() const {
    const std::optional<Resolution> asked = Display::RequestedResolution();
    const int screenW = Display::ScreenWidth();
    if (!asked || asked->width <= 0 || screenW <= 0 || asked->width >= screenW) return std::nullopt;
    const float share = static_cast<float>(asked->width) / static_cast<float>(screenW);
    return SDL_Point{std::max(1, static_cast<int>(static_cast<float>(_letterbox.w) * share)),
                     std::max(1, static_cast<int>(static_cast<float>(_letterbox.h) * share))};
  }

  // A texture of the scaled size, made when the size changes. False (draw straight into the
  // window) when no such texture can be made.
  bool UseScaledTarget(SDL_Point size) {
    if (size.x != _targetW || size.y != _targetH) {
      if (_target) SDL_DestroyTexture(_target);
      _target = SDL_CreateTexture(_sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
      _targetW = size.x;
      _targetH = size.y;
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
    int ww = 1, wh = 1;
    SDL_GetWindowSize(_window, &ww, &wh);
    const SDL_Point output = OutputSize();
    return ToCanvas(x * static_cast<float>(output.x) / std::max(1, ww), y * static_cast<float>(output.y) / std::max(1, wh));
  }
  Vec2 TouchToCanvas(float nx, float ny) const {
    const SDL_Point output = OutputSize();
    return ToCanvas(nx * output.x, ny * output.y);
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
          case SDL_WINDOWEVENT_FOCUS_LOST: {
            // The game starts focused: the focus the window (or the page) gets when it opens is
            // no change, and only changes reach the game.
            const bool focused = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
            if (focused != _focused) events.focus(_focused = focused);
            break;
          }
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
  SDL_Renderer* _sdl;                             // null when drawing in software
  std::unique_ptr<Renderer> _renderer;            // drawing through _sdl
  std::unique_ptr<SoftwareWindowFrame> _software;  // or drawing in software
  SDL_Rect _letterbox{0, 0, 1080, 1920};  // the game area in window output pixels
  SDL_Texture* _target = nullptr;          // the smaller frame, when the game renders below full size
  int _targetW = 0, _targetH = 0;
  bool _scaled = false;
  Uint64 _last = 0;  // when the last frame began; 0 before the first
  int _vSync = -1;
  bool _hidden = false;
  bool _resumed = false;
  bool _focused = true;
};

// The game's software drawing beats SDL's renderer where no GPU draws: when there is no
// accelerated renderer, or its GL rasterises on the CPU (each sprite a textured quad that the
// driver then rasterises at present). A renderer picked by hand (SDL_RENDER_DRIVER) is kept,
// unless it is SDL's own software one.
bool DrawInSoftware(SDL_Renderer* sdl) {
  if (!sdl) return true;
  SDL_RendererInfo info;
  if (SDL_GetHint(SDL_HINT_RENDER_DRIVER))
    return SDL_GetRendererInfo(sdl, &info) == 0 && std::string(info.name) == "software";
  return RasterisesOnTheCpu(sdl);
}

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
  // Where the display can only give a GL that rasterises on the CPU, the accelerated renderer
  // would be made only to be dropped again (DrawInSoftware): that costs tens of milliseconds of
  // the start and leaves the GL driver mapped, so it is not made there at all.
  const bool cpuOnly = GuessDisplayGl(ReadDisplayGlClues(window)) == DisplayGl::CpuOnly;
  SDL_Renderer* sdl = cpuOnly ? nullptr : SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (DrawInSoftware(sdl)) {
    if (sdl) SDL_DestroyRenderer(sdl);
    // The window's own pixels, shown straight (not through a GL texture made for them).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_GetWindowSurface(window)) return std::make_unique<WindowOutput>(window, nullptr);
    LogLine(std::string("no window surface to draw in: ") + SDL_GetError());
    sdl = SDL_CreateRenderer(window, -1, 0);
  }
  if (!sdl) {
    LogLine(std::string("no renderer for the window: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    return nullptr;
  }
  return std::make_unique<WindowOutput>(window, sdl);
}

}  // namespace platform
