#pragma once
#include "platform/core/Math.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

// Showing, hiding and recolouring of screens and pictures, shared by the menus, the shop and the
// tutorial. Apart from CanvasState, each writes a property only when its value would change, so
// calling them every frame costs nothing on screen.
namespace UIExtensions {

// Shows (alpha 1, usable, takes pointer hits) or hides (alpha 0, locked, lets hits through) a
// group in one call; always writes all three.
void CanvasState(platform::CanvasGroup& group, bool state);
// Fades a fully shown group out; a group caught mid-fade keeps its alpha. Flags stay as they are.
void HideCanvasGroup(platform::CanvasGroup& group);
// Fades a fully hidden group in; a group caught mid-fade keeps its alpha. Flags stay as they are.
void ShowCanvasGroup(platform::CanvasGroup& group);

void SetImageColor(platform::Graphic& image, platform::Color color);
// Keeps the picture's red, green and blue and gives it this alpha.
void SetImageAlpha(platform::Graphic& image, float alpha);

// Lays `rect` over `source`: the same canvas position, then the same width and height.
void SetPositionAndSize(platform::RectTransform& rect, const platform::RectTransform& source);

// Nearly equal: closer than 1e-5 (squared distance below 1e-5 * 1e-5), so float noise from
// animation never counts as a change.
bool Approximately(platform::Color a, platform::Color b);
bool Approximately(platform::Vec3 a, platform::Vec3 b);
bool Approximately(platform::Vec2 a, platform::Vec2 b);

}  // namespace UIExtensions
