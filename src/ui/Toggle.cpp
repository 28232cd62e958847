/*
 * Restores an on/off state from the preference store at creation; each press flips it, mirrors the
 * knob, saves, then announces the key, so a listener already finds the new value in isSet() and
 * the store.
 */
#include "ui/Toggle.h"

#include "platform/prefs/PrefsStore.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"

MOODCUT_COMPONENT(Toggle);
MOODCUT_POINTER_HANDLER(Toggle, Down);

void Toggle::Describe(platform::TypeBuilder<Toggle>& t) {
  t.Field("_prefsKey", &Toggle::_prefsKey).Field("_toggleImage", &Toggle::_toggleImage);
  t.Method("ChangeValue", &Toggle::ChangeValue);
}

void Toggle::Awake() {
  _state = platform::PrefsStore::GetInt(_prefsKey) == 1;
  if (_state) MirrorKnob();
}

void Toggle::OnPointerDown(const platform::PointerEvent&) { ChangeValue(); }

void Toggle::ChangeValue() {
  _state = !_state;
  MirrorKnob();
  platform::PrefsStore::SetInt(_prefsKey, _state ? 1 : 0);
  platform::PrefsStore::Save();
  onChangeValue.Raise(_prefsKey);
}

// A switch without a knob still switches.
void Toggle::MirrorKnob() {
  // Relative, so it must run once per flip: 20 becomes -20, then 20 again.
  if (_toggleImage) _toggleImage->anchoredPosition.x = -_toggleImage->anchoredPosition.x;
}
