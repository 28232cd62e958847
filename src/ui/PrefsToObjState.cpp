/*
 * The key is checked once, in Awake: a stored 1 deactivates the object, any other value leaves it
 * alone.
 */
#include "ui/PrefsToObjState.h"

#include "platform/core/SceneObject.h"
#include "platform/prefs/PrefsStore.h"

MOODCUT_COMPONENT(PrefsToObjState);

void PrefsToObjState::Describe(platform::TypeBuilder<PrefsToObjState>& t) { t.Field("_prefs", &PrefsToObjState::_prefs); }

void PrefsToObjState::Awake() {
  if (platform::PrefsStore::GetInt(_prefs) == 1) gameObject().SetActive(false);
}
