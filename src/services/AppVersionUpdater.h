#pragma once
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"

// Writes the game's version into the text on its object when created.
class AppVersionUpdater : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<AppVersionUpdater>& t);

  void Awake() override;
};
