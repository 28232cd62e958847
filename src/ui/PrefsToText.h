#pragma once
#include <string>

#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "ui/PrefsType.h"

namespace platform {
class Text;
}

// Shows a stored preference in the text on its object, read afresh each time it is enabled.
class PrefsToText : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<PrefsToText>& t);

  void Awake() override;
  void OnEnable() override;

 private:
  PrefsType _prefsType = PrefsType::Int;
  std::string _prefs;                // the key
  platform::Text* _text = nullptr;   // the text on this object
};
