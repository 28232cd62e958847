/*
 * Changes the look and placement of canvas elements, comparing first in most helpers so that an
 * unchanged value is not written again. The image helpers and SetPositionAndSize share the
 * tolerance of the Approximately overloads; the hide and show helpers test alpha exactly.
 */
#include "ui/UIExtensions.h"

namespace UIExtensions {

namespace {
constexpr float kSqrEpsilon = 1e-5f * 1e-5f;

float Square(float v) { return v * v; }
}  // namespace

bool Approximately(platform::Color a, platform::Color b) {
  return Square(a.r - b.r) + Square(a.g - b.g) + Square(a.b - b.b) + Square(a.a - b.a) < kSqrEpsilon;
}

bool Approximately(platform::Vec3 a, platform::Vec3 b) { return (a - b).SqrMagnitude() < kSqrEpsilon; }

bool Approximately(platform::Vec2 a, platform::Vec2 b) { return Square(a.x - b.x) + Square(a.y - b.y) < kSqrEpsilon; }

void CanvasState(platform::CanvasGroup& group, bool state) {
  group.alpha = state ? 1.0f : 0.0f;
  group.interactable = state;
  group.blocksRaycasts = state;
}

void HideCanvasGroup(platform::CanvasGroup& group) {
  // Only an exact 1 is hidden: 0.99 stays 0.99.
  if (group.alpha == 1.0f) group.alpha = 0.0f;
}

void ShowCanvasGroup(platform::CanvasGroup& group) {
  if (group.alpha == 0.0f) group.alpha = 1.0f;
}

void SetImageColor(platform::Graphic& image, platform::Color color) {
  if (!Approximately(image.color, color)) image.color = color;
}

void SetImageAlpha(platform::Graphic& image, float alpha) {
  const platform::Color current = image.color;
  // Goes through the same tolerance check: with equal colours, 0.5 to 0.501 is written, since
  // 0.001 squared is 1e-6, above 1e-10.
  SetImageColor(image, {current.r, current.g, current.b, alpha});
}

void SetPositionAndSize(platform::RectTransform& rect, const platform::RectTransform& source) {
  const platform::Vec3 target = source.WorldPosition();
  if (!Approximately(rect.WorldPosition(), target)) rect.SetWorldPosition(target);
  const platform::Vec2 size = source.Size();
  if (!Approximately(rect.Size(), size)) rect.SetSize(size);
}

}  // namespace UIExtensions
