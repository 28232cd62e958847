/*
 * Awake looks up the text beside this component, and each OnEnable reads the stored key as the
 * type chosen in content and writes it out as text.
 */
#include "ui/PrefsToText.h"

#include <string>

#include "platform/core/SceneObject.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Text.h"
#include "ui/CultureNumber.h"

MOODCUT_COMPONENT(PrefsToText);

void PrefsToText::Describe(platform::TypeBuilder<PrefsToText>& t) {
  t.Field("_prefsType", &PrefsToText::_prefsType).Field("_prefs", &PrefsToText::_prefs);
}

void PrefsToText::Awake() { _text = gameObject().GetComponent<platform::Text>(); }

void PrefsToText::OnEnable() {
  if (!_text) return;  // nothing to write into
  switch (_prefsType) {
    case PrefsType::String:
      _text->SetText(platform::PrefsStore::GetString(_prefs));
      break;
    case PrefsType::Float:
      // Floats follow the player's language: a stored 2.5 shows as 2,5 in Russian.
      _text->SetText(FormatCultureFloat(platform::PrefsStore::GetFloat(_prefs)));
      break;
    case PrefsType::Int:
      _text->SetText(std::to_string(platform::PrefsStore::GetInt(_prefs)));
      break;
  }
}
