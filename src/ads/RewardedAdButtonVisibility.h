#pragma once
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"

namespace platform {
class SceneObject;
}

// Shows a rewarded-video button only while a video is loaded and the button was not switched
// off for this run; every run end switches it on again.
class RewardedAdButtonVisibility : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<RewardedAdButtonVisibility>& t);

  bool isActive = true;

  void SetVisibility(bool state) { isActive = state; }

  void OnEnable() override;
  void Update() override;

 private:
  void ResetVisibility() { isActive = true; }

  platform::SceneObject* _button = nullptr;
};
