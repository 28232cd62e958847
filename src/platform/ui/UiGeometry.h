#pragma once
#include <cmath>

#include "platform/core/Math.h"

namespace platform {

// Size of the reference canvas every UI is laid out in; the renderer scales it to the window.
constexpr float kCanvasWidth = 1080.0f;
constexpr float kCanvasHeight = 1920.0f;

// A 2D affine map in canvas orientation (y down): x' = a x + c y + tx, y' = b x + d y + ty.
struct UiAffine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  float Determinant() const { return a * d - b * c; }
  // The inverse map; a collapsed map (a scale of zero) inverts to the zero map.
  UiAffine Inverse() const {
    const float det = Determinant();
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  friend UiAffine operator*(const UiAffine& p, const UiAffine& q) {
    return {p.a * q.a + p.c * q.b,         p.b * q.a + p.d * q.b,         p.a * q.c + p.c * q.d,
            p.b * q.c + p.d * q.d,         p.a * q.tx + p.c * q.ty + p.tx, p.b * q.tx + p.d * q.ty + p.ty};
  }
};

// An axis-aligned rectangle, y down: (x, y) is its top-left corner.
struct UiRect {
  float x = 0, y = 0, w = 0, h = 0;
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  friend bool operator==(const UiRect&, const UiRect&) = default;
};

// Where a UI object stands: its rectangle in its own space (relative to its pivot) and the map
// from that space onto the canvas.
struct UiNode {
  UiAffine toCanvas;
  UiRect rect;

  Vec2 PivotOnCanvas() const { return toCanvas.Apply({0, 0}); }
  // Axis-aligned bounds of the (possibly scaled and turned) rectangle on the canvas, or in the
  // space that `fromCanvas` maps the canvas onto.
  UiRect CanvasBounds() const { return BoundsIn(UiAffine{}); }
  UiRect BoundsIn(const UiAffine& fromCanvas) const;
  // A rectangle scaled to nothing contains no point.
  bool ContainsCanvasPoint(Vec2 p) const {
    return toCanvas.Determinant() != 0 && rect.Contains(toCanvas.Inverse().Apply(p));
  }
};

// The node of a root canvas: the whole reference canvas, scaled about its centre by the canvas
// object's own scale (a screen that pops in grows from the middle), unmoved at scale 1.
inline UiNode CanvasRootNode(Vec2 scale = {1.0f, 1.0f}) {
  const float cx = kCanvasWidth / 2, cy = kCanvasHeight / 2;
  return {UiAffine{scale.x, 0, 0, scale.y, cx - scale.x * cx, cy - scale.y * cy},
          UiRect{0, 0, kCanvasWidth, kCanvasHeight}};
}

inline UiRect UiNode::BoundsIn(const UiAffine& fromCanvas) const {
  const UiAffine m = fromCanvas * toCanvas;
  const Vec2 corners[4] = {m.Apply({rect.x, rect.y}), m.Apply({rect.x + rect.w, rect.y}), m.Apply({rect.x, rect.y + rect.h}),
                           m.Apply({rect.x + rect.w, rect.y + rect.h})};
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const Vec2& p : corners) {
    minX = std::fmin(minX, p.x);
    maxX = std::fmax(maxX, p.x);
    minY = std::fmin(minY, p.y);
    maxY = std::fmax(maxY, p.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace platform
