#pragma once
#include "platform/content/TypeTable.h"
#include "ui/MenuButton.h"

// The menu button that opens the achievements screen.
class ButtonAchievements : public MenuButton {
 public:
  static void Describe(platform::TypeBuilder<ButtonAchievements>& t) { DescribeButton(t); }

 protected:
  void SelecAction() override;
};
