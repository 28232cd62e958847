#pragma once
#include "platform/content/ActionList.h"
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "platform/ui/PointerEvent.h"

// An area that runs the actions content gives it when a pointer goes down on it.
class PointerDown : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<PointerDown>& t);

  platform::ActionList onPointerDownEvent;

  void OnPointerDown(const platform::PointerEvent& event) override;
};
