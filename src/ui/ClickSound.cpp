#include "ui/ClickSound.h"

#include "platform/audio/AudioSource.h"
#include "platform/content/FieldChecks.h"
#include "platform/prefs/PrefsStore.h"

MOODCUT_COMPONENT(ClickSound);

void ClickSound::Describe(platform::TypeBuilder<ClickSound>& t) {
  using platform::checks::Required;
  t.Field("_prefsKey", &ClickSound::_prefsKey)
      .Field("_click", &ClickSound::_click, &Required<platform::AudioSource>);
  t.Method("Play", &ClickSound::Play);
}

// The trace names the sound after the field that holds it, as the run's sounds are.
void ClickSound::Awake() { _click->traceName = "_click"; }

// The switch is read at the press: the settings store it before anything hears of the change.
// A quick second press restarts the sound rather than layering it.
void ClickSound::Play() {
  if (platform::PrefsStore::GetInt(_prefsKey) != 1) _click->Play();
}
