#include "ui/MenuButton.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/PointerHandlers.h"
#include "ui/ScaleTween.h"

MOODCUT_COMPONENT(MenuButton);
MOODCUT_POINTER_HANDLER(MenuButton, Down);

void MenuButton::OnPointerDown(const platform::PointerEvent&) { SelectMenu(); }

void MenuButton::SelectMenu() {
  StopAllTasks();
  StartTask(LerpScale());
  SelecAction();
}

platform::FrameTask MenuButton::LerpScale() {
  platform::Vec3& scale = gameObject().transform().localScale;
  scale = _initialScale;
  _progress = 0.0f;
  while (_progress <= 1.0f) {
    StepScaleTween(scale, _initialScale, _finalScale, _progress, _speed);
    co_await platform::NextFrame();
  }
  scale = _finalScale;
}
