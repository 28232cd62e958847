/*
 * Registers the whole scene object, not just this component, with its world on Awake.
 */
#include "services/PersistentObject.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

MOODCUT_COMPONENT(PersistentObject);

void PersistentObject::Describe(platform::TypeBuilder<PersistentObject>& /*t*/) {}

void PersistentObject::Awake() { gameObject().world()->KeepAcrossLoads(&gameObject()); }
