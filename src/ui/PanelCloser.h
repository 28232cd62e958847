#pragma once
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "platform/core/EventChannel.h"

// The close control of a panel: back to the menu (and the chosen weapon is made anew).
class PanelCloser : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<PanelCloser>& t);

  static inline platform::EventChannel<> onClose{"PanelCloser.onClose"};

  // Bound in content to the panel's close button.
  void Close();
};
