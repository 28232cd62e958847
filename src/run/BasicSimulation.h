#pragma once
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"

// Steps the 2D physics once a frame by the frame's scaled length, so that flight follows the
// game's speed.
class BasicSimulation : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<BasicSimulation>& t);

  void Update() override;
};
