#pragma once
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"

// A one-shot pop-in: grows an object from nothing to full size whenever Scale is called.
class PopUpScaler : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<PopUpScaler>& t);

  // Restarts the pop from the beginning; the object stands at the start scale when this returns.
  void Scale();

  void Awake() override;

 private:
  platform::FrameTask LerpScale();

  platform::SceneObject* _transform = nullptr;  // unset: this object
  platform::Vec3 _initialScale{0, 0, 0};
  platform::Vec3 _finalScale{1, 1, 1};
  float _speed = 10.0f;  // progress per second
  float _progress = 0.0f;
};
