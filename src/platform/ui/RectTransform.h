#pragma once
#include <SDL_rect.h>

#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/UiGeometry.h"

namespace platform {

// The rectangle of a UI object, anchored in its parent's rectangle. Anchors and pivot are
// fractions of the parent's and the own rectangle with y UP (0 bottom, 1 top); anchoredPosition
// moves the pivot away from the anchors' reference point, y up as well. The object's transform
// adds scale and rotation about the pivot (x and y of localScale, z of localEulerAngles,
// counter-clockwise), which its children inherit. Results are in reference-canvas pixels, top-left
// origin, y down.
class RectTransform final : public Component {
 public:
  static void Describe(TypeBuilder<RectTransform>& t);

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{100.0f, 100.0f};

  // Where the rectangle stands on the canvas now (computed from the parents each call).
  UiNode Node() const;
  // Axis-aligned bounds on the canvas, after scale and rotation.
  SDL_FRect CanvasRect() const;
  // The pivot on the canvas; z is always 0. Setting it moves anchoredPosition.
  Vec3 WorldPosition() const;
  void SetWorldPosition(Vec3 canvasPoint);
  // Width and height before scale; setting it keeps the anchors and the pivot.
  Vec2 Size() const;
  void SetSize(Vec2 size);
  bool ContainsCanvasPoint(Vec2 canvasPoint) const;

  // The node of any object in a UI tree. A root canvas covers the reference canvas (scaled about
  // its centre by the canvas object's scale); an object
  // without a RectTransform fills its parent; an object outside every canvas is placed in the
  // reference canvas as if it were one.
  static UiNode NodeOf(const SceneObject& object);
  // The node of `child` given its parent's node, so a walk down a tree computes each node once.
  static UiNode ChildNode(const UiNode& parent, const SceneObject& child);

 private:
  static UiNode RootNode(const SceneObject& canvas);
};

}  // namespace platform
