#pragma once
#include <string>

#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {
class Image;
}
class Toggle;

// Paints a switch's track the way phone settings do: coloured while the feature is on, grey
// while it is off. The settings' keys name the off side ("soundOff"), so by default a set
// switch reads as off.
class ToggleLook : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<ToggleLook>& t);

  void Awake() override;
  void Start() override;

 private:
  void Paint();
  void OnChange(std::string key);

  Toggle* _toggle = nullptr;          // unset: the one on this object
  platform::Image* _track = nullptr;  // unset: the image on this object
  platform::Color _onColor{0.204f, 0.878f, 0.631f, 1.0f};
  platform::Color _offColor{0.18f, 0.224f, 0.369f, 1.0f};
  bool _setMeansOff = true;
};
