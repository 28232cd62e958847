/*
 * A pointer press goes through SelectMenu, which starts the scale tween and then calls the virtual
 * action.
 */
#include "ui/MenuButton.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/PointerHandlers.h"
#include "ui/ScaleTween.h"

MOODCUT_COMPONENT(MenuButton);
MOODCUT_POINTER_HANDLER(MenuButton, Down);

void MenuButton::OnPointerDown(const platform::PointerEvent&) { SelectMenu(); }

void MenuButton::SelectMenu() {
  // Tweens share _progress, so the old one must stop first.
  StopAllTasks();
  StartTask(LerpScale());
  SelecAction();
}

platform::FrameTask MenuButton::LerpScale() {
  return ScaleTween(gameObject().transform().localScale, _initialScale, _finalScale, _progress, _speed);
}
