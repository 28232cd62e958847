#pragma once
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"

namespace Quorvel::Localization {

// Picks the interface language when created: Russian for a Belarusian, Russian or Ukrainian
// device (or --lang ru), English for any other, for every text of the localization package.
class LanguageSetter : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<LanguageSetter>& t);

  void Awake() override;
};

}  // namespace Quorvel::Localization
