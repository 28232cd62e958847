#pragma once
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class RectTransform;

// A horizontal scroll view: dragging moves `content` (a rectangle wider than the viewport, its
// pages laid side by side by content or the game) across `viewport`. On release it glides on by
// inertia (velocity decays by decelerationRate per second) and, past either end, springs back
// (elastic) over about `elasticity` seconds. Runs on unscaled time, and holds still while a
// canvas above it is switched off. Other components on this object that take drags get the same
// begin and end of each drag.
class ScrollView : public Component {
 public:
  static void Describe(TypeBuilder<ScrollView>& t);

  RectTransform* contentRect = nullptr;  // content: "content"
  RectTransform* viewport = nullptr;     // null: this object's own rectangle
  bool inertia = true;
  float decelerationRate = 0.135f;
  bool elastic = true;  // off: clamped at the ends
  float elasticity = 0.1f;
  // Content units (anchoredPosition) per second; positive x while the content moves right,
  // that is towards the first page.
  Vec2 velocity{};

  RectTransform* content() const { return contentRect; }
  // x: 0 shows the content's left end, 1 its right end. Setting it stops the inertia.
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, 0.0f}); }
  bool IsDragging() const { return _dragging; }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Span {
    float min = 0, max = 0;
    float Size() const { return max - min; }
  };
  // Horizontal extents of the view and the content in the space of the content's parent, where
  // anchoredPosition lives. Content narrower than the view counts as wide as the view.
  struct Spans {
    Span view, content;
  };
  Spans Measure() const;
  // How far the content must move to stay covering the view after moving by `delta`.
  static float OffsetAfter(const Spans& spans, float delta);
  float CursorX(Vec2 canvasPoint) const;

  bool _dragging = false;
  float _cursorStartX = 0;
  float _contentStartX = 0;
  float _previousX = 0;
};

}  // namespace platform
