/*
 * Awake decides by the stored preference: a 1 runs the _onCreated actions at once, and anything
 * else spawns the named template, under this object or with no parent. Spawning does not run the
 * actions itself; InvokeOnCreated is exposed to content so that they can be run from there.
 */
#include "ui/SpawnerPrefs.h"

#include "platform/content/ContentLibrary.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/RectTransform.h"

MOODCUT_COMPONENT(SpawnerPrefs);

void SpawnerPrefs::Describe(platform::TypeBuilder<SpawnerPrefs>& t) {
  t.Field("_prefsKey", &SpawnerPrefs::_prefsKey)
      .Field("_templateName", &SpawnerPrefs::_templateName)
      .Field("_isParent", &SpawnerPrefs::_isParent)
      .Field("_onCreated", &SpawnerPrefs::_onCreated);
  t.Method("InvokeOnCreated", &SpawnerPrefs::InvokeOnCreated);
}

void SpawnerPrefs::Awake() {
  if (platform::PrefsStore::GetInt(_prefsKey) == 1)
    InvokeOnCreated();
  else
    CreateFromTemplate();
}

void SpawnerPrefs::InvokeOnCreated() { platform::Invoke(_onCreated); }

// A missing template is broken content: the library's error says which.
void SpawnerPrefs::CreateFromTemplate() {
  const platform::SceneObject& pattern = *platform::ContentLibrary::Current().Template(_templateName);
  platform::World& world = *gameObject().world();
  platform::SceneObject& self = gameObject();
  const auto* ownRect = self.GetComponent<platform::RectTransform>();
  platform::SceneObject* instance = nullptr;
  // A parent without a RectTransform takes the other branch and is handed straight to Spawn.
  if (_isParent && ownRect) {
    // Made outside, then laid into this UI element: at its pivot, at full size.
    instance = world.Spawn(pattern, platform::Vec3{}, nullptr);
    instance->SetParent(&self);
    // Scale and position are local to the parent, so they are set after SetParent.
    instance->transform().localScale = {1, 1, 1};
    instance->transform().localPosition = {};
    // Comes after the local position is zeroed, so this element's world position has the last
    // word.
    if (auto* rect = instance->GetComponent<platform::RectTransform>()) rect->SetWorldPosition(ownRect->WorldPosition());
  } else {
    instance = world.Spawn(pattern, platform::Vec3{}, _isParent ? &self : nullptr);
  }
  // Either way the instance ends with zero Euler angles, whatever the template had.
  instance->transform().SetEulerAngles({});
}
