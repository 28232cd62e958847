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
  // The round close control every full-screen platform screen has at its top right, at
  // CLOSE_BUTTON_RECT: a faint disc with a cross of `size` canvas pixels.
  void CloseButton(float size, Color cross);

  static constexpr SDL_FRect CLOSE_BUTTON_RECT{900, 60, 130, 130};

 private:
  Renderer& _renderer;
};

}  // namespace platform
