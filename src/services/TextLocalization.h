#pragma once
#include <string>

#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"

namespace platform {
class Text;
}

namespace Quorvel::Localization {

// Gives one plain text a Russian variant without the translation tables: when created on a
// Belarusian, Russian or Ukrainian device it shows `_textRu`; elsewhere, or with an empty
// `_textRu`, the authored text stays.
class TextLocalization : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<TextLocalization>& t);

  void Awake() override;

 private:
  platform::Text* _textField = nullptr;  // unset: the text on this object
  std::string _textRu;
};

}  // namespace Quorvel::Localization
