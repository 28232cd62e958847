/*
 * Saves a renderer's output or a surface as a PNG, and works out the centred game area for a given
 * output size. Both savers go through an ABGR8888 surface that they free themselves, and Saved
 * logs a failed write.
 */
#include <SDL_image.h>

#include "platform/core/Log.h"
#include "platform/host/FrameOutput.h"

namespace platform {

namespace {
bool Saved(bool ok, const std::filesystem::path& file) {
  if (!ok) LogLine("could not write the screenshot " + file.string() + ": " + SDL_GetError());
  return ok;
}
}  // namespace

bool SaveRendererPng(SDL_Renderer* renderer, const std::filesystem::path& file) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) return false;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
  if (!surface) return false;
  // The PNG is written only if the pixels could be read, so a failed read leaves no blank picture
  // behind.
  bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, surface->pixels, surface->pitch) == 0 &&
            IMG_SavePNG(surface, file.c_str()) == 0;
  SDL_FreeSurface(surface);
  return Saved(ok, file);
}

bool SaveSurfacePng(SDL_Surface* picture, const std::filesystem::path& file) {
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ABGR8888, 0);
  const bool ok = surface && IMG_SavePNG(surface, file.c_str()) == 0;
  if (surface) SDL_FreeSurface(surface);
  return Saved(ok, file);
}

SDL_Rect LetterboxViewport(int outputWidth, int outputHeight) {
  constexpr double kW = 1080.0, kH = 1920.0;
  // The smaller ratio makes the whole canvas fit: an output of 1080 x 2400 gives min(1, 1.25) = 1,
  // so the area is 1080 x 1920 with 240 pixels above and below.
  const double scale = std::min(outputWidth / kW, outputHeight / kH);
  const int w = static_cast<int>(kW * scale + 0.5), h = static_cast<int>(kH * scale + 0.5);
  return {(outputWidth - w) / 2, (outputHeight - h) / 2, w, h};
}

}  // namespace platform
