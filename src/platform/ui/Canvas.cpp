#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/render/FrameRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasOverlay.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace platform {

MOODCUT_COMPONENT(Canvas);

namespace {
const bool kOverlayAdded = [] {
  FrameRenderer::AddOverlay(DrawCanvases);
  return true;
}();

// Each toolkit type registers itself from its own file. Naming every one here keeps those files
// in the program wherever canvases are, even when the runtime is linked as a plain archive and
// content is the only user of a type.
[[gnu::used]] void (*const kToolkitTypes[])() = {
    reinterpret_cast<void (*)()>(&RectTransform::Describe), reinterpret_cast<void (*)()>(&CanvasGroup::Describe),
    reinterpret_cast<void (*)()>(&Image::Describe),         reinterpret_cast<void (*)()>(&Text::Describe),
    reinterpret_cast<void (*)()>(&ScrollView::Describe),    reinterpret_cast<void (*)()>(&Button::Describe),
    reinterpret_cast<void (*)()>(&RectMask::Describe)};

uint64_t NextCreationIndex() {
  static uint64_t next = 0;
  return next++;
}

// The canvases of a world, kept from their creation to their destruction, so that drawing and
// every pointer hit look through a handful of canvases instead of the whole scene. A canvas is
// created before it can first be active and enabled.
struct CanvasRegistry {
  explicit CanvasRegistry(World&) {}
  std::vector<Canvas*> canvases;
};
}  // namespace

void Canvas::Describe(TypeBuilder<Canvas>& t) { t.Field("sortOrder", &Canvas::sortOrder); }

Canvas::Canvas() : _creationIndex(NextCreationIndex()) {}

Canvas::Canvas(const Canvas& other)
    : Component(other), sortOrder(other.sortOrder), _creationIndex(NextCreationIndex()) {}

bool Canvas::IsRootCanvas(const SceneObject& object) {
  if (!object.GetComponent<Canvas>()) return false;
  return !object.parent() || !object.parent()->GetComponentInParent<Canvas>();
}

Canvas::Cover Canvas::CoverOf(const SceneObject& object) {
  Cover cover = Cover::NoCanvas;
  for (const SceneObject* o = &object; o; o = o->parent())
    if (const Canvas* canvas = o->GetComponent<Canvas>()) {
      if (!canvas->enabled()) return Cover::Hidden;
      cover = Cover::Shown;
    }
  return cover;
}

void Canvas::Awake() { gameObject().world()->Service<CanvasRegistry>().canvases.push_back(this); }

void Canvas::OnDestroy() { std::erase(gameObject().world()->Service<CanvasRegistry>().canvases, this); }

std::vector<Canvas*> Canvas::InDrawOrder(const World& world) {
  std::vector<Canvas*> canvases;
  const CanvasRegistry* registry = world.FindService<CanvasRegistry>();
  if (!registry) return canvases;
  for (Canvas* canvas : registry->canvases)
    if (canvas->isActiveAndEnabled() && IsRootCanvas(canvas->gameObject())) canvases.push_back(canvas);
  std::sort(canvases.begin(), canvases.end(), [](const Canvas* p, const Canvas* q) {
    if (p->sortOrder != q->sortOrder) return p->sortOrder < q->sortOrder;
    return p->_creationIndex < q->_creationIndex;
  });
  return canvases;
}

}  // namespace platform
