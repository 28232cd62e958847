#pragma once
#include <cstdint>
#include <vector>

#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"

namespace platform {

class World;

// The root of a UI tree, laid out in the 1080 x 1920 reference canvas and drawn over the game.
// Disabling the component hides the whole tree and takes it out of pointer hits. A canvas inside
// another canvas draws as part of the outer one, and hides its subtree when disabled.
class Canvas final : public Component {
 public:
  static void Describe(TypeBuilder<Canvas>& t);

  Canvas();
  Canvas(const Canvas& other);

  int sortOrder = 0;  // higher draws later, on top

  // True for an object with a canvas and no canvas above it.
  static bool IsRootCanvas(const SceneObject& object);
  // What the canvases on an object and above it make of it: there are none, every one is on,
  // or one is switched off and hides it.
  enum class Cover { NoCanvas, Shown, Hidden };
  static Cover CoverOf(const SceneObject& object);
  // Root canvases that are drawn now (enabled, active), bottom first: by sortOrder, then by
  // creation order.
  static std::vector<Canvas*> InDrawOrder(const World& world);

  void Awake() override;
  void OnDestroy() override;

 private:
  uint64_t _creationIndex;  // a spawned copy is a new canvas, created later
};

}  // namespace platform
