#include "ui/ToggleLook.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "ui/Toggle.h"

MOODCUT_COMPONENT(ToggleLook);

void ToggleLook::Describe(platform::TypeBuilder<ToggleLook>& t) {
  t.Field("_toggle", &ToggleLook::_toggle)
      .Field("_track", &ToggleLook::_track)
      .Field("_onColor", &ToggleLook::_onColor)
      .Field("_offColor", &ToggleLook::_offColor)
      .Field("_setMeansOff", &ToggleLook::_setMeansOff);
}

void ToggleLook::Awake() {
  if (!_toggle) _toggle = gameObject().GetComponent<Toggle>();
  if (!_track) _track = gameObject().GetComponent<platform::Image>();
  JoinForLife(Toggle::onChangeValue, &ToggleLook::OnChange);
}

// The switch reads its stored value when it is created; by the first frame it holds it.
void ToggleLook::Start() { Paint(); }

// Any switch's change repaints: it is one colour write, and the key need not be known here.
void ToggleLook::OnChange(std::string) { Paint(); }

void ToggleLook::Paint() {
  if (!_toggle || !_track) return;
  const bool on = _toggle->isSet() != _setMeansOff;
  _track->color = on ? _onColor : _offColor;
}
