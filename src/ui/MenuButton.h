#pragma once
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/PointerEvent.h"

// A pressable menu button: a press snaps it small and lets it grow back, and runs its action at
// once (the animation never delays it). Derived buttons say what the action is.
class MenuButton : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<MenuButton>& t) { DescribeButton(t); }

  // Restarts the press animation, then runs the action.
  void SelectMenu();

  void OnPointerDown(const platform::PointerEvent& event) override;

 protected:
  // What a press does; a plain button only animates.
  virtual void SelecAction() {}

  template <class T>
  static void DescribeButton(platform::TypeBuilder<T>& t) {
    t.Field("_speed", static_cast<float T::*>(&MenuButton::_speed))
        .Field("_initialScale", static_cast<platform::Vec3 T::*>(&MenuButton::_initialScale))
        .Field("_finalScale", static_cast<platform::Vec3 T::*>(&MenuButton::_finalScale));
  }

 private:
  platform::FrameTask LerpScale();

  float _speed = 5.0f;  // progress per second: about a fifth of a second per press
  platform::Vec3 _initialScale{0.75f, 0.75f, 0.75f};
  platform::Vec3 _finalScale{1, 1, 1};
  float _progress = 0.0f;
};
