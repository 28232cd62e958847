/*
 * Replaces the text once, on Awake, so a language change after that does not reach it.
 */
#include "services/TextLocalization.h"

#include "platform/core/SceneObject.h"
#include "platform/device/SystemLanguage.h"
#include "platform/ui/Text.h"

namespace Quorvel::Localization {

MOODCUT_COMPONENT(TextLocalization);

void TextLocalization::Describe(platform::TypeBuilder<TextLocalization>& t) {
  t.Field("_textField", &TextLocalization::_textField).Field("_textRu", &TextLocalization::_textRu);
}

void TextLocalization::Awake() {
  // A text assigned in content wins over the one on this object; with neither, nothing happens.
  if (!_textField) _textField = gameObject().GetComponent<platform::Text>();
  if (_textRu.empty() || !_textField) return;
  if (platform::SystemLanguage::Current() == platform::SystemLanguage::Language::Russian) _textField->SetText(_textRu);
}

}  // namespace Quorvel::Localization
