#pragma once
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"

namespace Quorvel::Mobile::Android {

// The device back key quits the game from any screen of any scene; the object that carries this
// is kept across scene loads, so the one of the first scene serves them all.
class BackButton : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<BackButton>&) {}

  void Awake() override;
  void Update() override;
};

}  // namespace Quorvel::Mobile::Android
