/*
 * Draws frames into an off-screen canvas and copies them into the window's surface, with black
 * bars around the game area. Begin hands out the canvas's renderer, and Show composes the window
 * picture, saves it if asked and puts it on screen, either directly or through the worker
 * `_shower`. The worker uses the window surface too, so OutputSize and Show wait for it before
 * they touch that surface. A separate check tells from the OpenGL renderer's name whether drawing
 * happens on the CPU.
 */
#include "platform/host/SoftwareWindowFrame.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/core/AsciiLower.h"
#include "platform/core/Log.h"
#include "platform/host/FrameOutput.h"
#include "platform/render/Renderer.h"
#include "platform/render/SurfaceCanvas.h"

namespace platform {

namespace {
// The window surfaces whose pixels are laid out as the frame's (the X byte of RGB888 is unused).
bool SameLayoutAsFrame(const SDL_Surface* surface) {
  return surface->format->format == SDL_PIXELFORMAT_ARGB8888 || surface->format->format == SDL_PIXELFORMAT_RGB888;
}

// Black over what `area` leaves of the surface.
void FillBars(SDL_Surface* surface, const SDL_Rect& area) {
  const Uint32 black = SDL_MapRGB(surface->format, 0, 0, 0);
  // The top and bottom bars span the full width and the side bars only the height of the area, so
  // they do not overlap. Bars without width or height are skipped below.
  const SDL_Rect bars[4] = {{0, 0, surface->w, area.y},
                            {0, area.y + area.h, surface->w, surface->h - area.y - area.h},
                            {0, area.y, area.x, area.h},
                            {area.x + area.w, area.y, surface->w - area.x - area.w, area.h}};
  for (const SDL_Rect& bar : bars)
    if (bar.w > 0 && bar.h > 0) SDL_FillRect(surface, &bar, black);
}
}  // namespace

SoftwareWindowFrame::SoftwareWindowFrame(SDL_Window* window, bool showAside)
    : _window(window), _shower(showAside ? std::make_unique<WriterThread>() : nullptr) {}

SoftwareWindowFrame::~SoftwareWindowFrame() {
  // The worker may still be updating the window, so it has to finish before anything is torn down.
  FinishShowing();
  Release();
}

bool SoftwareWindowFrame::DriverShowsAside() {
  const char* driver = SDL_GetCurrentVideoDriver();
  // SDL returns null while no video driver is initialised, which counts as no.
  return driver && std::strcmp(driver, "x11") == 0;
}

void SoftwareWindowFrame::FinishShowing() {
  if (_shower) _shower->Collect(/*waitForAll=*/true);
}

void SoftwareWindowFrame::Release() {
  // The current renderer must be forgotten before the canvas that owns it goes, or
  // Renderer::Current() would point at a destroyed object.
  if (_canvas && Renderer::Current() == _canvas->renderer()) Renderer::SetCurrent(nullptr);
  _canvas.reset();
}

SDL_Point SoftwareWindowFrame::OutputSize() {
  FinishShowing();  // a resized window's surface is made again here
  const SDL_Surface* surface = SDL_GetWindowSurface(_window);
  return surface ? SDL_Point{surface->w, surface->h} : SDL_Point{0, 0};
}

Renderer* SoftwareWindowFrame::Begin(int w, int h) {
  // The canvas is kept while the size stays the same; a new size destroys it, and renderers
  // returned earlier become invalid.
  if (_canvas && _canvas->surface()->w == w && _canvas->surface()->h == h) return _canvas->renderer();
  Release();
  _canvas = std::make_unique<SurfaceCanvas>(std::max(1, w), std::max(1, h), /*drawDirectly=*/true);
  if (!_canvas->ok()) {
    LogLine(std::string("no frame to draw the window in: ") + SDL_GetError());
    Release();
    return nullptr;
  }
  // Without blending, the scaled blits in Compose copy the frame as it is instead of mixing it
  // with the window by its alpha.
  SDL_SetSurfaceBlendMode(_canvas->surface(), SDL_BLENDMODE_NONE);
  return _canvas->renderer();
}

void SoftwareWindowFrame::Compose(SDL_Surface* window, const SDL_Rect& area) {
  SDL_Surface* const frame = _canvas->surface();
  FillBars(window, area);
  SDL_Rect inside;
  const SDL_Rect whole{0, 0, window->w, window->h};
  // Only an area lying wholly inside the window goes on to the copies below, which write through
  // raw pointers and do not clip.
  if (!SDL_IntersectRect(&area, &whole, &inside) || !SDL_RectEquals(&inside, &area)) {
    SDL_Rect to = area;
    SDL_BlitScaled(frame, nullptr, window, &to);  // clipped by SDL; a window smaller than its game area
    return;
  }
  // Other pixel layouts need converting, which the blit does; the direct copies below would mix up
  // the channels.
  if (!SameLayoutAsFrame(window)) {
    SDL_Rect to = area;
    SDL_BlitScaled(frame, nullptr, window, &to);
    return;
  }
  // Both accepted layouts use 4 bytes a pixel: with a pitch of 4096, an area at x 10, y 2 starts
  // at byte 2 * 4096 + 40 = 8232.
  auto* origin = static_cast<Uint8*>(window->pixels) + static_cast<ptrdiff_t>(area.y) * window->pitch + area.x * 4;
  if (frame->w == area.w && frame->h == area.h) {
    // Goes row by row because the two surfaces may have different pitches.
    for (int y = 0; y < area.h; ++y)
      std::memcpy(origin + static_cast<ptrdiff_t>(y) * window->pitch,
                  static_cast<const Uint8*>(frame->pixels) + static_cast<ptrdiff_t>(y) * frame->pitch,
                  static_cast<size_t>(area.w) * 4);
    return;
  }
  // Rendering below full size: filtered up into the game area, as a GL texture would be.
  SDL_Surface* view =
      SDL_CreateRGBSurfaceWithFormatFrom(origin, area.w, area.h, 32, window->pitch, SDL_PIXELFORMAT_ARGB8888);
  if (!view) return;
  // The stretch needs both surfaces in one format, so the view calls the pixels ARGB8888 even
  // where the window's are RGB888.
  SDL_SoftStretchLinear(frame, nullptr, view, nullptr);
  // Frees only the view; the pixels belong to the window surface.
  SDL_FreeSurface(view);
}

bool SoftwareWindowFrame::Show(const SDL_Rect& area, const std::filesystem::path& shot) {
  FinishShowing();
  SDL_Surface* window = SDL_GetWindowSurface(_window);
  // With nothing to show, the call fails only if a screenshot was asked for.
  if (!window || !_canvas) return shot.empty();
  if (SDL_MUSTLOCK(window)) SDL_LockSurface(window);
  Compose(window, area);
  if (SDL_MUSTLOCK(window)) SDL_UnlockSurface(window);
  // The shot is taken before the update is submitted, while this thread still has the surface to
  // itself.
  const bool ok = shot.empty() || SaveSurfacePng(window, shot);
  // The first frame is shown on the calling thread even when there is a worker; later ones are
  // submitted, and the next FinishShowing waits for them.
  if (_shower && _shownOnce) {
    _shower->Submit([w = _window] { return SDL_UpdateWindowSurface(w) == 0; }, [](bool) {});
  } else {
    SDL_UpdateWindowSurface(_window);
    _shownOnce = true;
  }
  return ok;
}

bool RasterisesOnTheCpu(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  // Comparing six characters also accepts "opengles" and "opengles2".
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
  // glGetString needs a current context, so without one the answer is no.
  if (!SDL_GL_GetCurrentContext()) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  if (!name) return false;
  const std::string lower = AsciiLower(reinterpret_cast<const char*>(name));
  for (const char* cpu : {"llvmpipe", "softpipe", "software rasterizer", "swrast", "swiftshader"})
    if (lower.find(cpu) != std::string::npos) return true;
  return false;
}

}  // namespace platform
