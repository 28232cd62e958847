#pragma once
#include <SDL.h>

namespace platform {

class Camera;

// Where a sprite renderer's picture lands on screen in one frame: the box it fills (output
// pixels, y down), its turn about `centre` (measured from the box's top left; degrees,
// clockwise as SDL turns) and its mirroring.
struct SpritePlacement {
  SDL_FRect dest{};
  SDL_FPoint centre{};
  float angle = 0.0f;
  bool mirrorX = false;
  bool mirrorY = false;
};

// Moves a picture on screen without moving its object, so that whatever else the object
// carries (its colliders, its children) stays where it is.
class PlacementAdjuster {
 public:
  virtual void Adjust(SpritePlacement& placement, const Camera& camera, const SDL_Rect& viewport) const = 0;

 protected:
  ~PlacementAdjuster() = default;
};

}  // namespace platform
