#pragma once
#include <SDL_rect.h>

#include <optional>

#include "platform/ui/UiGeometry.h"

namespace platform {

class Renderer;

// A node's rectangle in output pixels, split the way the renderer draws: an upright box, a turn
// about the pivot (degrees clockwise on screen) and mirroring.
struct OutputPlacement {
  SDL_FRect dest{};
  float angleDegrees = 0.0f;
  SDL_FPoint centre{};  // the pivot, relative to dest
  bool flipX = false;
  bool flipY = false;
  float scaleY = 1.0f;  // output pixels per own-space pixel, vertically (text size, borders)
};

// Nothing when the rectangle has no area on screen.
std::optional<OutputPlacement> PlaceOnOutput(const UiNode& node, const Renderer& renderer);

}  // namespace platform
