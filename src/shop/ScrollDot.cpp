/*
 * Passes a press, or a call from content, to the OnScroll found among the dot's parents.
 */
#include "shop/ScrollDot.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/PointerHandlers.h"
#include "shop/OnScroll.h"

MOODCUT_COMPONENT(ScrollDot);
MOODCUT_POINTER_HANDLER(ScrollDot, Down);

void ScrollDot::Describe(platform::TypeBuilder<ScrollDot>& t) { t.Method("SetWindow", &ScrollDot::SetWindow); }

void ScrollDot::Awake() {
  _onScroll = gameObject().GetComponentInParent<OnScroll>();
  // Read once: a dot moved among its siblings later keeps its page.
  _dotId = gameObject().SiblingIndex();
}

void ScrollDot::SetWindow() {
  if (_onScroll) _onScroll->SetWindow(_dotId);
}

void ScrollDot::OnPointerDown(const platform::PointerEvent&) { SetWindow(); }
