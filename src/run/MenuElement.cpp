#include "run/MenuElement.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "run/UI.h"

MOODCUT_COMPONENT(MenuElement);

void MenuElement::Describe(platform::TypeBuilder<MenuElement>& t) {
  DescribeButton(t);
  t.Field("_canvasState", &MenuElement::_canvasState).Field("_ui", &MenuElement::_ui);
}

void MenuElement::Awake() {
  if (!_ui) _ui = gameObject().GetComponentInParent<UI>();
  if (!_ui) platform::LogLine("menu button " + gameObject().name + " has no UI to compare screens with");
}

void MenuElement::SelecAction() {
  // Without a UI there is no current screen to compare with: ask anyway.
  if (_ui && _canvasState == _ui->currentState) return;
  onSelectMenu.Raise(_canvasState);
}
