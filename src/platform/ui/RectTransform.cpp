/*
 * Places UI rectangles by computing a node for each object from its parent's node. NodeOf climbs
 * the parents recursively, then ChildNode turns anchors, pivot, offset and size into a rectangle
 * and a map onto the canvas. The getters read that node, and the setters run the same anchor
 * arithmetic backwards to write anchoredPosition or sizeDelta. Nodes are not cached here, so a
 * changed ancestor shows in the next call.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace platform {

MOODCUT_COMPONENT(RectTransform);

void RectTransform::Describe(TypeBuilder<RectTransform>& t) {
  t.Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("anchoredPosition", &RectTransform::anchoredPosition)
      .Field("sizeDelta", &RectTransform::sizeDelta);
}

namespace {

struct Placement {
  Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
};

// An object without a RectTransform fills its parent.
constexpr Placement kFillParent{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};

Placement PlacementOf(const SceneObject& object) {
  if (const auto* rect = object.GetComponent<RectTransform>())
    return {rect->anchorMin, rect->anchorMax, rect->pivot, rect->anchoredPosition, rect->sizeDelta};
  return kFillParent;
}

// The anchors' box in the parent's space (y down).
UiRect AnchorBox(const UiRect& parent, const Placement& p) {
  const float left = parent.x + p.anchorMin.x * parent.w;
  const float right = parent.x + p.anchorMax.x * parent.w;
  // Anchors count y up and rectangles y down, so anchorMax gives the top edge: in a parent 1920
  // high at y 0, anchors from 0 to 0.25 give top 1440 and bottom 1920.
  const float top = parent.y + (1.0f - p.anchorMax.y) * parent.h;
  const float bottom = parent.y + (1.0f - p.anchorMin.y) * parent.h;
  return {left, top, right - left, bottom - top};
}

// The point anchoredPosition is measured from, in the parent's space (y down).
Vec2 AnchorReference(const UiRect& box, const Placement& p) {
  return {box.x + p.pivot.x * box.w, box.y + box.h - p.pivot.y * box.h};
}

UiNode ParentNodeOf(const SceneObject& object) {
  return object.parent() ? RectTransform::NodeOf(*object.parent()) : CanvasRootNode();
}

}  // namespace

UiNode RectTransform::ChildNode(const UiNode& parent, const SceneObject& child) {
  // A root canvas ignores the parent's node and its own anchors.
  if (Canvas::IsRootCanvas(child)) return RootNode(child);
  const Placement p = PlacementOf(child);
  const UiRect box = AnchorBox(parent.rect, p);
  const Vec2 reference = AnchorReference(box, p);
  const Vec2 pivotAt{reference.x + p.anchoredPosition.x, reference.y - p.anchoredPosition.y};
  // Equal anchors make an empty box, and sizeDelta is then the size itself.
  const float w = box.w + p.sizeDelta.x, h = box.h + p.sizeDelta.y;

  const Transform& t = child.transform();
  const float angle = t.localEulerAngles.z * kDegToRad;
  // Most of a UI is not turned, and every walk places each node: cos 0 is 1 and sin ±0 is ±0.
  const float cs = angle == 0 ? 1.0f : std::cos(angle), sn = angle == 0 ? angle : std::sin(angle);
  const float sx = t.localScale.x, sy = t.localScale.y;
  // y points down, so a counter-clockwise turn on screen sends +x towards -y.
  const UiAffine local{cs * sx, -sn * sx, sn * sy, cs * sy, pivotAt.x, pivotAt.y};
  // The rectangle is kept relative to the pivot, so scale and turn leave the pivot in place; 100
  // by 100 with a central pivot runs from -50 to 50.
  return {parent.toCanvas * local, UiRect{-p.pivot.x * w, -(1.0f - p.pivot.y) * h, w, h}};
}

UiNode RectTransform::RootNode(const SceneObject& canvas) {
  const Vec3 scale = canvas.transform().localScale;
  return CanvasRootNode({scale.x, scale.y});
}

UiNode RectTransform::NodeOf(const SceneObject& object) {
  if (Canvas::IsRootCanvas(object)) return RootNode(object);
  return ChildNode(ParentNodeOf(object), object);
}

UiNode RectTransform::Node() const { return NodeOf(gameObject()); }

SDL_FRect RectTransform::CanvasRect() const {
  const UiRect r = Node().CanvasBounds();
  return {r.x, r.y, r.w, r.h};
}

Vec3 RectTransform::WorldPosition() const {
  const Vec2 p = Node().PivotOnCanvas();
  return {p.x, p.y, 0.0f};
}

void RectTransform::SetWorldPosition(Vec3 canvasPoint) {
  const UiNode parent = ParentNodeOf(gameObject());
  const Placement p = PlacementOf(gameObject());
  const Vec2 local = parent.toCanvas.Inverse().Apply({canvasPoint.x, canvasPoint.y});
  const Vec2 reference = AnchorReference(AnchorBox(parent.rect, p), p);
  // Solves ChildNode's pivot formula for the offset; y is subtracted the other way round because
  // anchoredPosition counts up.
  anchoredPosition = {local.x - reference.x, reference.y - local.y};
}

Vec2 RectTransform::Size() const {
  const UiRect r = Node().rect;
  return {r.w, r.h};
}

void RectTransform::SetSize(Vec2 size) {
  const UiRect box = AnchorBox(ParentNodeOf(gameObject()).rect, PlacementOf(gameObject()));
  // A box 1080 wide and a wanted width of 1000 give a sizeDelta of -80.
  sizeDelta = {size.x - box.w, size.y - box.h};
}

bool RectTransform::ContainsCanvasPoint(Vec2 canvasPoint) const { return Node().ContainsCanvasPoint(canvasPoint); }

}  // namespace platform
