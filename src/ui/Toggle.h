#pragma once
#include <string>

#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "platform/core/EventChannel.h"
#include "platform/ui/PointerEvent.h"

namespace platform {
class RectTransform;
}

// An on/off switch bound to a preference key: 1 stored means set, anything else (or nothing)
// means unset. The knob jumps between its authored position (unset) and its mirror image across
// the vertical line through its anchor (set). Every flip is stored at once and announced.
class Toggle : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<Toggle>& t);

  static inline platform::EventChannel<std::string> onChangeValue{"Toggle.onChangeValue"};

  void ChangeValue();
  bool isSet() const { return _state; }

  void Awake() override;
  void OnPointerDown(const platform::PointerEvent& event) override;

 private:
  void MirrorKnob();

  std::string _prefsKey;
  bool _state = false;  // read from the store at creation
  platform::RectTransform* _toggleImage = nullptr;  // the knob
};
