#pragma once
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"

// The button of the tutorial's end card: the tutorial is passed, on to the game.
class TutorialButtonEndler : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<TutorialButtonEndler>& t);

  void OnPointerDown(const platform::PointerEvent& event) override;
};
