#pragma once
#include "platform/content/TypeTable.h"
#include "ui/MenuButton.h"

// The menu button that opens the leaderboard screen.
class ButtonLeaderboards : public MenuButton {
 public:
  static void Describe(platform::TypeBuilder<ButtonLeaderboards>& t) { DescribeButton(t); }

 protected:
  void SelecAction() override;
};
