#include "run/Vibrator.h"

#include "platform/prefs/PrefsStore.h"
#include "run/Emoji.h"
#include "run/Vibration.h"
#include "ui/Toggle.h"

MOODCUT_COMPONENT(Vibrator);

void Vibrator::Describe(platform::TypeBuilder<Vibrator>& t) { t.Field("_prefsKey", &Vibrator::_prefsKey); }

void Vibrator::Awake() { SetVibration(); }

// Joined when first enabled and left only when destroyed: heard while disabled too.
void Vibrator::OnEnable() {
  JoinOnce(Emoji::onKill, &Vibrator::OnFx);
  JoinOnce(Emoji::onMiss, &Vibrator::OnMiss);
  JoinOnce(Toggle::onChangeValue, &Vibrator::OnToggle);
}

void Vibrator::SetVibration() { _vibrationOff = platform::PrefsStore::GetInt(_prefsKey) == 1; }

// Flipped rather than re-read: the toggle has stored its new value before it raises. Switching
// vibration on confirms with a buzz.
void Vibrator::OnToggle(std::string key) {
  if (key != _prefsKey) return;
  _vibrationOff = !_vibrationOff;
  if (!_vibrationOff) Vibration::Vibrate(LONG_MILLISECONDS);
}

void Vibrator::OnFx(Emotion emotion) {
  if (_vibrationOff) return;
  Vibration::Vibrate(emotion == Emotion::Friend ? LONG_MILLISECONDS : CUT_MILLISECONDS);
}

void Vibrator::OnMiss() {
  if (!_vibrationOff) Vibration::Vibrate(LONG_MILLISECONDS);
}
