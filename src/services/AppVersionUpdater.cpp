/*
 * Looks for a Text on its own object once, in Awake, and writes the application's version there;
 * without one it does nothing.
 */
#include "services/AppVersionUpdater.h"

#include "platform/core/SceneObject.h"
#include "platform/device/Application.h"
#include "platform/ui/Text.h"

MOODCUT_COMPONENT(AppVersionUpdater);

void AppVersionUpdater::Describe(platform::TypeBuilder<AppVersionUpdater>& /*t*/) {}

void AppVersionUpdater::Awake() {
  if (auto* text = gameObject().GetComponent<platform::Text>()) text->SetText(platform::Application::Version());
}
