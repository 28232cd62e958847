#pragma once
#include <functional>
#include <vector>

#include "platform/core/ResetOnCopy.h"
#include "platform/content/ActionList.h"
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"

namespace platform {

// A control whose click runs a configured action list (content) and then the listeners code
// added, when it and the canvas groups above it are interactable.
class Button : public Component {
 public:
  static void Describe(TypeBuilder<Button>& t);

  bool interactable = true;
  ActionList onClick;

  void AddListener(std::function<void()> listener) { _listeners->push_back(std::move(listener)); }
  void RemoveAllListeners() { _listeners->clear(); }
  // Whether a click would do anything now.
  bool IsInteractable() const;
  // What a click does; also for code that presses the button itself.
  void Press();

  void OnPointerClick(const PointerEvent& event) override;

 private:
  // Listeners are code's, added at run time: a spawned copy starts without them.
  ResetOnCopy<std::vector<std::function<void()>>> _listeners;
};

}  // namespace platform
