// The least an SDL2 game does in a window: the same window and renderer as the game, a clear
// and a present each frame at 60 Hz. The window benchmark runs it beside the game, so start-up
// time and memory are compared on the same machine in the same sitting.
// Usage: moodcut_minimal_window [FRAMES] [--textured]   (default 1: start, one presented frame, quit)
//   --textured  also draws one turned, blended, smoothly scaled picture a frame, as every sprite
//               game must: the renderer then builds its texture pipeline (with Mesa's software GL,
//               code generated for it), which a bare clear never does.
// Prints when the first frame was presented, counted from static initialisation as the game's
// --frame-stats counts drawn_at_ms.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const std::chrono::steady_clock::time_point g_programStart = std::chrono::steady_clock::now();

// A soft disc, opaque in the middle and transparent at the edge.
SDL_Texture* MakePicture(SDL_Renderer* renderer) {
  constexpr int kSize = 256;
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSize, kSize);
  if (!texture) return nullptr;
  static Uint32 pixels[kSize * kSize];
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const int dx = x - kSize / 2, dy = y - kSize / 2;
      const int d = dx * dx + dy * dy, r = kSize * kSize / 4;
      const Uint32 alpha = d >= r ? 0u : static_cast<Uint32>(255 - 255 * d / r);
      pixels[y * kSize + x] = alpha << 24 | 0xf0c040u;
    }
  SDL_UpdateTexture(texture, nullptr, pixels, kSize * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

}  // namespace

int main(int argc, char** argv) {
  long frames = 1;
  bool textured = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--textured") == 0)
      textured = true;
    else
      frames = std::strtol(argv[i], nullptr, 10);
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Window* window = SDL_CreateWindow("Minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) return 1;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) return 1;
  SDL_Texture* picture = textured ? MakePicture(renderer) : nullptr;
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  bool quit = false;
  for (long frame = 0; frame < frames && !quit; ++frame) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT) quit = true;
    SDL_SetRenderDrawColor(renderer, 40, 44, 52, 255);
    SDL_RenderClear(renderer);
    if (picture) {
      const SDL_FRect at{140.0f, 340.0f, 260.0f, 260.0f};
      SDL_RenderCopyExF(renderer, picture, nullptr, &at, static_cast<double>(frame % 360), nullptr, SDL_FLIP_NONE);
    }
    SDL_RenderPresent(renderer);
    if (frame == 0) {
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - g_programStart).count();
      std::printf("first presented frame at %.1f ms\n", ms);
    }
    const Uint64 target = last + frequency / 60;
    while (SDL_GetPerformanceCounter() < target) SDL_Delay(1);
    last = SDL_GetPerformanceCounter();
  }
  if (picture) SDL_DestroyTexture(picture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
