/*
 * Hooks into a sprite renderer as its placement adjuster and, on each Adjust call, rewrites the
 * angle and screen rectangle of the picture while leaving the transforms alone. The hook is set in
 * Awake and cleared in OnDestroy, so the renderer is not left pointing at a destroyed component.
 */
#include "run/BubbleOnScreen.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

MOODCUT_COMPONENT(BubbleOnScreen);

void BubbleOnScreen::Describe(platform::TypeBuilder<BubbleOnScreen>& t) {
  t.Field("_renderer", &BubbleOnScreen::_renderer).Field("_margin", &BubbleOnScreen::_margin);
}

void BubbleOnScreen::Awake() {
  if (!_renderer) _renderer = gameObject().GetComponent<platform::SpriteRenderer>();
  if (_renderer) _renderer->SetAdjuster(this);
}

void BubbleOnScreen::OnDestroy() {
  if (_renderer) _renderer->SetAdjuster(nullptr);
}

namespace {

// The start of a span of `size` moved the least into [low, high]; centred when it cannot fit.
float FitSpan(float start, float size, float low, float high) {
  // Between 10 and 110, a size of 120 starts at 0 and overhangs both ends by 10. Returning here
  // also keeps the bounds below in order, as std::clamp requires.
  if (size >= high - low) return (low + high - size) * 0.5f;
  return std::clamp(start, low, high - size);
}

}  // namespace

void BubbleOnScreen::Adjust(platform::SpritePlacement& placement, const platform::Camera& camera,
                            const SDL_Rect& viewport) const {
  if (!enabled()) return;  // switched off: the picture turns with its object again
  const platform::Transform& own = gameObject().transform();
  platform::Vec2 anchor{own.Position().x, own.Position().y};
  // The local offset takes the parent's scale but not its rotation: 0.5 under a scale of 2 lies 1
  // unit away, however the parent is turned.
  if (const platform::SceneObject* target = gameObject().parent()) {
    const platform::Vec3 face = target->transform().Position();
    const platform::Vec3 scale = target->transform().LossyScale();
    anchor = {face.x + own.localPosition.x * scale.x, face.y + own.localPosition.y * scale.y};
  }
  const SDL_FPoint pivot = camera.WorldToScreen(anchor, viewport);
  placement.angle = 0.0f;
  // The rectangle is in pixels, so the margin is converted: 0.1 units at 100 pixels per unit keeps
  // 10 pixels free.
  const float margin = _margin * camera.PixelsPerUnit(viewport);
  placement.dest.x = FitSpan(pivot.x - placement.centre.x, placement.dest.w, viewport.x + margin,
                             viewport.x + viewport.w - margin);
  placement.dest.y = FitSpan(pivot.y - placement.centre.y, placement.dest.h, viewport.y + margin,
                             viewport.y + viewport.h - margin);
}
