#pragma once
#include <SDL.h>

#include <string>

#include "platform/core/Math.h"
#include "platform/render/TextStyle.h"

namespace platform {

class Renderer;
struct Sprite;

// Drawing in reference-canvas pixels (1080 x 1920), for the platform screens over the game.
class OverlayPainter {
 public:
  explicit OverlayPainter(Renderer& renderer) : _renderer(renderer) {}

  void Fill(const SDL_FRect& canvas, Color color);
  // `size` is the font size in canvas pixels.
  void Label(const std::string& text, const SDL_FRect& canvas, float size, Color color,
             TextAlign align = TextAlign::MiddleCenter, bool wrap = false);
  // Nothing when there is no sprite.
  void Picture(const Sprite* sprite, const SDL_FRect& canvas, Color tint);

 private:
  Renderer& _renderer;
};

}  // namespace platform
