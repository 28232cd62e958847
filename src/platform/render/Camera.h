#pragma once
#include <SDL.h>

#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class World;

// An orthographic 2D camera centred on its object's position (its rotation is not used). It maps
// world units, y up, onto the viewport of the current renderer, y down. Without a renderer (a
// headless run) it maps onto the reference canvas, 1080 x 1920 at the origin, so that input given
// in canvas pixels still lands in the world.
class Camera : public Component {
 public:
  static void Describe(TypeBuilder<Camera>& t);

  float orthographicSize = 8.0f;  // half the view height, in world units
  Color backgroundColor{0.1f, 0.1f, 0.12f, 1.0f};

  // The active camera on the first object tagged "MainCamera" that has one; null when none.
  static Camera* Main();
  static Camera* Main(const World& world);

  SDL_FPoint WorldToScreen(Vec2 world) const;
  Vec2 ScreenToWorld(SDL_FPoint screen) const;
  float PixelsPerUnit() const;

  // The same against a given viewport of output pixels.
  SDL_FPoint WorldToScreen(Vec2 world, const SDL_Rect& viewport) const;
  Vec2 ScreenToWorld(SDL_FPoint screen, const SDL_Rect& viewport) const;
  float PixelsPerUnit(const SDL_Rect& viewport) const;

  static SDL_Rect CurrentViewport();
};

}  // namespace platform
