/*
 * Runs the configured actions and then the run-time listeners, for a pointer click or a call from
 * code alike, if the button may be used at that moment.
 */
#include "platform/ui/Button.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {

MOODCUT_COMPONENT(Button);
MOODCUT_POINTER_HANDLER(Button, Click);

void Button::Describe(TypeBuilder<Button>& t) {
  t.Field("interactable", &Button::interactable).Field("onClick", &Button::onClick);
}

bool Button::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::EffectiveInteractable(gameObject());
}

void Button::Press() {
  // Tested here and not in the click handler, so code that presses a locked button is refused too.
  if (!IsInteractable()) return;
  Invoke(onClick);
  // A listener may add or clear listeners; run the ones present now.
  const std::vector<std::function<void()>> listeners = *_listeners;
  for (const auto& listener : listeners) listener();
}

void Button::OnPointerClick(const PointerEvent&) { Press(); }

}  // namespace platform
