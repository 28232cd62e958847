#pragma once
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"

// Makes an object pulse to draw the eye: groups of quick grow-and-shrink pulses with a pause
// after each group, while isActive is set. Enabling starts the cycle from the rest scale;
// disabling snaps back to it. ButtonScaler and RectScaler are the two content names of this
// behaviour.
class PulseScaler : public platform::Component {
 public:
  // Read when the cycle starts and after each pause: clearing it lets the current group finish.
  bool isActive = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  template <class T>
  static void DescribePulse(platform::TypeBuilder<T>& t) {
    t.Field("_transform", static_cast<platform::SceneObject* T::*>(&PulseScaler::_transform))
        .Field("_initialScale", static_cast<platform::Vec3 T::*>(&PulseScaler::_initialScale))
        .Field("_finalScale", static_cast<platform::Vec3 T::*>(&PulseScaler::_finalScale))
        .Field("_speed", static_cast<float T::*>(&PulseScaler::_speed))
        .Field("_count", static_cast<int T::*>(&PulseScaler::_count))
        .Field("_delay", static_cast<float T::*>(&PulseScaler::_delay))
        .Field("isActive", static_cast<bool T::*>(&PulseScaler::isActive));
  }

 private:
  platform::FrameTask LerpScale();
  platform::Vec3& Scale() { return _transform->transform().localScale; }

  platform::SceneObject* _transform = nullptr;  // unset: this object
  platform::Vec3 _initialScale{1, 1, 1};
  platform::Vec3 _finalScale{1.05f, 1.05f, 1.05f};
  float _speed = 5.0f;  // progress per second of each half-pulse
  int _count = 2;       // pulses per group
  float _delay = 1.0f;  // seconds of rest after a group
  float _progress = 0.0f;
};
