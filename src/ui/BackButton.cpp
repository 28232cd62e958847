/*
 * Awake marks the object to survive scene loads, and Update then polls the back key each frame and
 * quits on a press.
 */
#include "ui/BackButton.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/device/Application.h"
#include "platform/device/BackKey.h"

namespace Quorvel::Mobile::Android {

MOODCUT_COMPONENT(BackButton);

void BackButton::Awake() { gameObject().world()->KeepAcrossLoads(&gameObject()); }

void BackButton::Update() {
  if (platform::BackKey::Pressed()) platform::Application::Quit();
}

}  // namespace Quorvel::Mobile::Android
