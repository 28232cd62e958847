#pragma once
// A software renderer on a memory surface, and tiny pictures written on the fly, so drawing can
// be checked pixel by pixel without a window.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/content/Assets.h"
#include "support/Process.h"
#include "platform/host/Runtime.h"
#include "platform/render/Renderer.h"
#include "platform/render/SurfaceCanvas.h"

namespace render_test {

struct Rgb {
  int r, g, b;
  friend bool operator==(Rgb, Rgb) = default;
  friend std::ostream& operator<<(std::ostream& o, Rgb c) { return o << "(" << c.r << "," << c.g << "," << c.b << ")"; }
};

// A surface of `width` x `height` with a software renderer and a platform::Renderer on it, which
// `runtime` draws with while the canvas lives; the viewport is the whole surface unless set
// otherwise. `drawDirectly`: the Renderer is handed the surface, as the offscreen frame does, and
// draws into it itself. Made after the runtime and gone before it: the runtime's libraries outlive
// the fonts and textures the renderer holds.
class Canvas {
 public:
  Canvas(platform::Runtime& runtime, int width, int height, bool drawDirectly = false)
      : _runtime(runtime), _canvas(width, height, drawDirectly) {
    _runtime.DrawWith(_canvas.renderer());
  }
  ~Canvas() { _runtime.StopDrawingWith(*_canvas.renderer()); }
  platform::Renderer& renderer() { return *_canvas.renderer(); }
  SDL_Surface* surface() { return _canvas.surface(); }

  Rgb At(int x, int y) const {
    const Uint32 pixel = static_cast<const Uint32*>(_canvas.surface()->pixels)[y * (_canvas.surface()->pitch / 4) + x];
    Uint8 r, g, b;
    SDL_GetRGB(pixel, _canvas.surface()->format, &r, &g, &b);
    return {r, g, b};
  }
  void Clear(Rgb c) {
    SDL_SetRenderDrawColor(_canvas.sdl(), static_cast<Uint8>(c.r), static_cast<Uint8>(c.g), static_cast<Uint8>(c.b), 255);
    SDL_RenderClear(_canvas.sdl());
  }
  std::string Pixels() const {
    return std::string(static_cast<const char*>(_canvas.surface()->pixels), static_cast<size_t>(_canvas.surface()->pitch * _canvas.surface()->h));
  }

 private:
  platform::Runtime& _runtime;
  platform::SurfaceCanvas _canvas;
};

// A temp directory for pictures made by one test; removed with it. Its name is unique to the
// process, so the same test run by two builds at once keeps to its own pictures.
class PictureDir {
 public:
  // Writes a width x height PNG whose pixel (x, y) (from the top left) is colour(x, y), and returns
  // a sprite handle for it.
  platform::Sprite Make(const std::string& name, int width, int height, std::function<Rgb(int, int)> colour,
                        float pixelsPerUnit = 100.0f) const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const Rgb c = colour(x, y);
        static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] =
            SDL_MapRGBA(s->format, static_cast<Uint8>(c.r), static_cast<Uint8>(c.g), static_cast<Uint8>(c.b), 255);
      }
    const std::string path = (_dir.path() / (name + ".png")).string();
    EXPECT_EQ(IMG_SavePNG(s, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
    platform::Sprite sprite;
    sprite.name = "sprites/" + name + ".png";
    sprite.path = path;
    sprite.width = width;
    sprite.height = height;
    sprite.pixelsPerUnit = pixelsPerUnit;
    return sprite;
  }
  platform::Sprite Solid(const std::string& name, int width, int height, Rgb c, float pixelsPerUnit = 100.0f) const {
    return Make(name, width, height, [c](int, int) { return c; }, pixelsPerUnit);
  }

 private:
  test_support::TempDir _dir;
};

}  // namespace render_test
