#pragma once
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"

class OnScroll;
namespace platform {
struct PointerEvent;
}

// A page dot of the shop: a press jumps to the page it stands for (its place among its siblings).
class ScrollDot : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<ScrollDot>& t);

  void SetWindow();

  void Awake() override;
  void OnPointerDown(const platform::PointerEvent& event) override;

 private:
  OnScroll* _onScroll = nullptr;
  int _dotId = 0;
};
