/*
 * Converts between world units and output pixels, with the viewport's centre standing for the
 * camera's position. The scale comes from the viewport's height alone, so a wider viewport shows
 * more world rather than stretching it. Overloads without a viewport ask for the current one on
 * each call.
 */
#include "platform/render/Camera.h"

#include "platform/core/World.h"
#include "platform/render/Renderer.h"

namespace platform {

MOODCUT_COMPONENT(Camera);

void Camera::Describe(TypeBuilder<Camera>& t) {
  t.Field("orthographicSize", &Camera::orthographicSize).Field("backgroundColor", &Camera::backgroundColor);
}

Camera* Camera::Main() {
  const World* world = World::CurrentOrNull();
  return world ? Main(*world) : nullptr;
}

Camera* Camera::Main(const World& world) {
  // Tagged objects with no camera, or an inactive one, are passed over and the search goes on.
  for (SceneObject* object : world.FindObjectsWithTag("MainCamera"))
    if (Camera* camera = object->GetComponent<Camera>(); camera && camera->isActiveAndEnabled()) return camera;
  return nullptr;
}

SDL_Rect Camera::CurrentViewport() {
  if (const Renderer* renderer = Renderer::Current()) return renderer->Viewport();
  return {0, 0, 1080, 1920};
}

// A height of 1920 with size 8 gives 1920 / 16 = 120 pixels per unit.
float Camera::PixelsPerUnit(const SDL_Rect& viewport) const {
  return orthographicSize > 0 ? static_cast<float>(viewport.h) / (2.0f * orthographicSize) : 0.0f;
}

SDL_FPoint Camera::WorldToScreen(Vec2 world, const SDL_Rect& viewport) const {
  const Vec3 centre = gameObject().transform().Position();
  const float ppu = PixelsPerUnit(viewport);
  // Subtracting y flips the axis: at that scale, in 1080 x 1920 at the origin, a point (1, 2) from
  // the centre lands on (660, 720).
  return {viewport.x + viewport.w * 0.5f + (world.x - centre.x) * ppu,
          viewport.y + viewport.h * 0.5f - (world.y - centre.y) * ppu};
}

Vec2 Camera::ScreenToWorld(SDL_FPoint screen, const SDL_Rect& viewport) const {
  const Vec3 centre = gameObject().transform().Position();
  const float ppu = PixelsPerUnit(viewport);
  // A zero scale has no inverse; every screen point then reads as the camera's centre instead of
  // dividing by zero.
  if (ppu == 0) return {centre.x, centre.y};
  return {centre.x + (screen.x - viewport.x - viewport.w * 0.5f) / ppu,
          centre.y - (screen.y - viewport.y - viewport.h * 0.5f) / ppu};
}

SDL_FPoint Camera::WorldToScreen(Vec2 world) const { return WorldToScreen(world, CurrentViewport()); }
Vec2 Camera::ScreenToWorld(SDL_FPoint screen) const { return ScreenToWorld(screen, CurrentViewport()); }
float Camera::PixelsPerUnit() const { return PixelsPerUnit(CurrentViewport()); }

}  // namespace platform
