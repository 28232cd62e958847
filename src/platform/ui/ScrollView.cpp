#include "platform/ui/ScrollView.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollMath.h"

namespace platform {

MOODCUT_COMPONENT(ScrollView);
MOODCUT_POINTER_HANDLER(ScrollView, Drag);

namespace {
// Below this speed (content units per second) the inertia stops.
constexpr float kRestSpeed = 1.0f;

UiNode ParentNodeOf(const RectTransform& rect) {
  const SceneObject* parent = rect.gameObject().parent();
  return parent ? RectTransform::NodeOf(*parent) : CanvasRootNode();
}
}  // namespace

void ScrollView::Describe(TypeBuilder<ScrollView>& t) {
  t.Field("content", &ScrollView::contentRect)
      .Field("viewport", &ScrollView::viewport)
      .Field("inertia", &ScrollView::inertia)
      .Field("decelerationRate", &ScrollView::decelerationRate)
      .Field("elastic", &ScrollView::elastic)
      .Field("elasticity", &ScrollView::elasticity);
}

ScrollView::Spans ScrollView::Measure() const {
  // The update measures every frame the view is shown: each ancestor is placed once, for the view
  // and the content.
  const UiNode parent = ParentNodeOf(*contentRect);
  const SceneObject* viewObject = viewport ? &viewport->gameObject() : &gameObject();
  UiRect v, c;
  if (viewObject == contentRect->gameObject().parent()) {
    // The usual shape, the view holding the content: both are placed in the view's own space, so
    // no scale above it counts, not even the zero a screen pops in from, which has no inverse.
    const UiNode own{UiAffine{}, parent.rect};
    v = parent.rect;
    c = RectTransform::ChildNode(own, contentRect->gameObject()).CanvasBounds();
  } else {
    const UiAffine toParentSpace = parent.toCanvas.Inverse();
    v = RectTransform::NodeOf(*viewObject).BoundsIn(toParentSpace);
    c = RectTransform::ChildNode(parent, contentRect->gameObject()).BoundsIn(toParentSpace);
  }
  Spans spans{{v.x, v.x + v.w}, {c.x, c.x + c.w}};
  // Content narrower than the view counts as wide as the view, grown about its pivot.
  const float excess = spans.view.Size() - spans.content.Size();
  if (excess > 0) {
    spans.content.min -= excess * contentRect->pivot.x;
    spans.content.max += excess * (1.0f - contentRect->pivot.x);
  }
  return spans;
}

float ScrollView::OffsetAfter(const Spans& spans, float delta) {
  const float min = spans.content.min + delta, max = spans.content.max + delta;
  if (min > spans.view.min) return spans.view.min - min;
  if (max < spans.view.max) return spans.view.max - max;
  return 0.0f;
}

float ScrollView::CursorX(Vec2 canvasPoint) const {
  return ParentNodeOf(*contentRect).toCanvas.Inverse().Apply(canvasPoint).x;
}

Vec2 ScrollView::normalizedPosition() const {
  if (!contentRect) return {};
  const auto [view, content] = Measure();
  const float hidden = content.Size() - view.Size();
  if (hidden <= 0.0f) return {view.min > content.min ? 1.0f : 0.0f, 0.0f};
  return {(view.min - content.min) / hidden, 0.0f};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  if (!contentRect) return;
  const auto [view, content] = Measure();
  const float wantedMin = view.min - position.x * (content.Size() - view.Size());
  contentRect->anchoredPosition.x += wantedMin - content.min;
  velocity.x = 0.0f;
  _previousX = contentRect->anchoredPosition.x;  // a jump is no movement of a drag
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!contentRect) return;
  _dragging = true;
  velocity = {};
  _cursorStartX = CursorX(event.position);
  _contentStartX = _previousX = contentRect->anchoredPosition.x;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!_dragging || !contentRect) return;
  float x = _contentStartX + CursorX(event.position) - _cursorStartX;
  const Spans spans = Measure();
  const float offset = OffsetAfter(spans, x - contentRect->anchoredPosition.x);
  x += offset;
  if (elastic && offset != 0.0f) x -= RubberDelta(offset, spans.view.Size());
  contentRect->anchoredPosition.x = x;
}

void ScrollView::OnEndDrag(const PointerEvent&) { _dragging = false; }

void ScrollView::OnEnable() {
  if (contentRect) _previousX = contentRect->anchoredPosition.x;
}

void ScrollView::OnDisable() {
  _dragging = false;
  velocity = {};
}

void ScrollView::Update() {
  const float dt = Time::unscaledDeltaTime;
  if (!contentRect || dt <= 0.0f) return;
  // A view whose screen is hidden is neither seen nor dragged: it holds still, unmeasured, until
  // the screen shows again. A drag that is still held goes on following the finger.
  if (!_dragging && Canvas::CoverOf(gameObject()) == Canvas::Cover::Hidden) return;
  float& x = contentRect->anchoredPosition.x;
  const float offset = OffsetAfter(Measure(), 0.0f);
  if (!_dragging && (offset != 0.0f || velocity.x != 0.0f)) {
    if (elastic && offset != 0.0f) {
      x = SmoothDamp(x, x + offset, velocity.x, elasticity, dt);
      if (std::fabs(velocity.x) < kRestSpeed) velocity.x = 0.0f;
    } else if (inertia) {
      velocity.x *= std::pow(decelerationRate, dt);
      if (std::fabs(velocity.x) < kRestSpeed) velocity.x = 0.0f;
      x += velocity.x * dt;
    } else {
      velocity.x = 0.0f;
    }
    if (!elastic) x += OffsetAfter(Measure(), 0.0f);
  }
  if (_dragging && inertia) velocity.x = Lerp(velocity.x, (x - _previousX) / dt, std::fmin(1.0f, dt * 10.0f));
  _previousX = x;
}

}  // namespace platform
