#pragma once
#include <vector>

#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "platform/core/EventChannel.h"
#include "platform/core/FrameTask.h"
#include "platform/core/Math.h"
#include "run/CanvasState.h"

namespace platform {
class CanvasGroup;
class Image;
class ScrollView;
struct PointerEvent;
}  // namespace platform

// Turns the shop's horizontal scroll view into pages: a released drag glides to a whole page
// (the next one only when the drag covered enough of a page), and the row of dots follows the
// page shown. It also owns the selection border and the equipped-weapon highlight that every
// tile beneath it shares, and hides the border whenever the pages move: at the start of a drag
// and whenever the pages are set on a page (a dot, the end of a glide, the shop opening).
class OnScroll : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<OnScroll>& t);

  static inline platform::EventChannel<> onBeginDrag{"OnScroll.onBeginDrag"};
  // The pages were set on a page and the selection border hidden with it: no tile is selected.
  static inline platform::EventChannel<> onSetWindow{"OnScroll.onSetWindow"};

  platform::Image* border = nullptr;
  platform::CanvasGroup* borderCanvGr = nullptr;
  platform::Image* highlight = nullptr;
  platform::CanvasGroup* highlightCanvGr = nullptr;

  // Jumps to page `id` at once, ending any glide.
  void SetWindow(int id);
  // Glides from where the pages stand now to a whole page, as after a released drag.
  void SetPosition();
  // Ends the glide and hides the border.
  void ResetDrag();

  // The page the last glide headed for.
  int id() const { return _id; }
  int pageCount() const { return _count; }

  void Awake() override;
  void OnBeginDrag(const platform::PointerEvent& event) override;
  void OnEndDrag(const platform::PointerEvent& event) override;

 private:
  // The shop always opens on its first page.
  void ResetScroll(CanvasState canvasState);
  void SetDotsColors(int id);
  void HideBorder();
  float Position() const;
  platform::FrameTask MoveToPosition();

  platform::ScrollView* _scrollRect = nullptr;  // unset: the one on this object
  int _count = 0;
  float _step = 0.0f;
  float _infelicity = 0.0f;
  float _returnMultiplier = 0.2f;  // the part of a page a drag must cover to turn it
  platform::Color _colorOn{1, 1, 1, 1};
  platform::Color _colorOff{0, 0, 0, 1};
  std::vector<platform::Image*> _dots;
  int _id = 0;
  float _startPosition = 0.0f;
  float _initialPosition = 0.0f;
  float _finalPosition = 0.0f;
};
