/*
 * Passes the system language's name to the current localization object on Awake, and has no
 * content fields of its own.
 */
#include "services/LanguageSetter.h"

#include "platform/device/SystemLanguage.h"
#include "platform/localization/Localization.h"

namespace Quorvel::Localization {

MOODCUT_COMPONENT(LanguageSetter);

void LanguageSetter::Describe(platform::TypeBuilder<LanguageSetter>& /*t*/) {}

void LanguageSetter::Awake() { platform::Localization::Current().SetLanguage(platform::SystemLanguage::Name()); }

}  // namespace Quorvel::Localization
