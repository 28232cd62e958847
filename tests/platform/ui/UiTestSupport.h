#pragma once
// Small UI trees built in code: canvases and boxes placed by their top-left corner and size in
// the parent's rectangle (canvas pixels, y down), so a test reads like the layout it checks.
#include "support/Frames.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace ui_test {

using namespace platform;

inline SceneObject* MakeCanvas(World& world, const std::string& name, int sortOrder = 0) {
  SceneObject* object = world.CreateObject(name);
  object->AddComponent<Canvas>()->sortOrder = sortOrder;
  return object;
}

// A rectangle at (x, y) with size (w, h) inside its parent's rectangle, top-left anchored.
inline SceneObject* MakeBox(World& world, const std::string& name, SceneObject* parent, float x, float y, float w,
                            float h) {
  SceneObject* object = world.CreateObject(name, parent);
  auto* rect = object->AddComponent<RectTransform>();
  rect->anchorMin = rect->anchorMax = {0, 1};
  rect->pivot = {0, 1};
  rect->anchoredPosition = {x, -y};
  rect->sizeDelta = {w, h};
  return object;
}

// A box that shows a plain colour and takes pointer hits.
inline SceneObject* MakePanel(World& world, const std::string& name, SceneObject* parent, float x, float y, float w,
                              float h) {
  SceneObject* object = MakeBox(world, name, parent, x, y, w, h);
  object->AddComponent<Image>();
  return object;
}

using test_support::RunFrame;

}  // namespace ui_test
