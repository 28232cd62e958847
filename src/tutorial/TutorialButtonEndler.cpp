/*
 * Hands a press on the end button to the world's SceneLoader, which stores the pass before
 * loading.
 */
#include "tutorial/TutorialButtonEndler.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/PointerHandlers.h"
#include "tutorial/SceneLoader.h"

MOODCUT_COMPONENT(TutorialButtonEndler);
MOODCUT_POINTER_HANDLER(TutorialButtonEndler, Down);

void TutorialButtonEndler::Describe(platform::TypeBuilder<TutorialButtonEndler>& /*t*/) {}

void TutorialButtonEndler::OnPointerDown(const platform::PointerEvent& /*event*/) {
  // Looked up on each press; a second press stores the flag again, but its load request is
  // dropped.
  if (SceneLoader* loader = gameObject().world()->FindObjectOfType<SceneLoader>())
    loader->LoadGameAfterTutorial();
  else
    platform::LogLine("the tutorial's end button found no SceneLoader in the scene");
}
