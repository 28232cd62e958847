#pragma once
#include "platform/core/Math.h"

namespace platform {

class SceneObject;
class World;

// The topmost object under a canvas point that takes pointer hits: an active, enabled image or
// text with raycastTarget on, whose rectangle contains the point, inside no mask that cuts the
// point off, and not under a canvas group with blocksRaycasts off. Canvases are tried from the
// top (the last drawn first); null when nothing takes the hit.
SceneObject* Raycast(const World& world, Vec2 canvasPoint);

}  // namespace platform
