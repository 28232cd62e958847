#pragma once
#include <string>

#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"

namespace platform {

class Text;

// A localization instance: keeps the `Text` on its object in the current language, from the
// translation tables' `_key`. It sets the text when created and again at every language switch.
class LocalizedText : public Component {
 public:
  static void Describe(TypeBuilder<LocalizedText>& t);

  void Awake() override;
  void OnDestroy() override;

  // Writes the current language's text into the text component.
  void Refresh();
  const std::string& key() const { return _key; }

 private:
  std::string _key;
  Text* _text = nullptr;  // the text on this object
  bool _registered = false;
};

}  // namespace platform
