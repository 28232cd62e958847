#include "platform/ui/CanvasOverlay.h"

#include <SDL.h>

#include <cmath>
#include <optional>

#include "platform/core/World.h"
#include "platform/render/Renderer.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/Graphic.h"

namespace platform {

namespace {

// The renderer's clip (the viewport) narrowed by the masks of the subtree being drawn.
class ClipState {
 public:
  explicit ClipState(Renderer& renderer) : _renderer(renderer) {
    SDL_RenderGetClipRect(renderer.Sdl(), &_base);
    _baseEnabled = SDL_RenderIsClipEnabled(renderer.Sdl());
  }
  ~ClipState() { SDL_RenderSetClipRect(_renderer.Sdl(), _baseEnabled ? &_base : nullptr); }
  ClipState(const ClipState&) = delete;
  ClipState& operator=(const ClipState&) = delete;

  // False when the mask leaves nothing to draw.
  bool Use(const std::optional<UiRect>& canvasClip) {
    if (canvasClip == _current) return _currentVisible;
    _current = canvasClip;
    if (!canvasClip) {
      SDL_RenderSetClipRect(_renderer.Sdl(), _baseEnabled ? &_base : nullptr);
      return _currentVisible = true;
    }
    const float k = _renderer.CanvasScale();
    const SDL_Rect viewport = _renderer.Viewport();
    const int left = static_cast<int>(std::floor(viewport.x + canvasClip->x * k));
    const int top = static_cast<int>(std::floor(viewport.y + canvasClip->y * k));
    const int right = static_cast<int>(std::ceil(viewport.x + (canvasClip->x + canvasClip->w) * k));
    const int bottom = static_cast<int>(std::ceil(viewport.y + (canvasClip->y + canvasClip->h) * k));
    SDL_Rect clip{left, top, right - left, bottom - top};
    if (_baseEnabled && !SDL_IntersectRect(&clip, &_base, &clip)) return _currentVisible = false;
    if (clip.w <= 0 || clip.h <= 0) return _currentVisible = false;
    SDL_RenderSetClipRect(_renderer.Sdl(), &clip);
    return _currentVisible = true;
  }

 private:
  Renderer& _renderer;
  SDL_Rect _base{};
  bool _baseEnabled = false;
  std::optional<UiRect> _current;
  bool _currentVisible = true;
};

// Whether anything of the object could show: not faded out by its groups, and not wholly outside
// the masks above it (the pages of a scroll view beside the one shown, say), so that nothing is
// scaled or rasterised for pixels the clip would throw away.
bool MayShow(const UiVisit& at) {
  if (at.group.alpha <= 0.0f) return false;
  if (!at.clip) return true;
  const UiRect bounds = at.node.CanvasBounds();
  const UiRect overlap = Intersect(bounds, *at.clip);
  return overlap.w > 0 && overlap.h > 0;
}

}  // namespace

void DrawCanvases(World& world, Renderer& renderer) {
  for (Canvas* canvas : Canvas::InDrawOrder(world)) {
    ClipState clip(renderer);
    WalkCanvas(canvas->gameObject(), [&](SceneObject& object, const UiVisit& at) {
      if (!MayShow(at)) return;
      for (const auto& component : object.components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (!graphic || !graphic->enabled()) continue;
        if (clip.Use(at.clip)) graphic->Draw(renderer, at.node, at.group.alpha);
      }
    });
  }
}

}  // namespace platform
