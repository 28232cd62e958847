/*
 * Lets the tiles of one scroller share a single border, which SetBotder moves, tints and shows;
 * selecting another tile therefore takes it from the last. A subclass overriding Awake must still
 * call this one, or the pointers stay unset.
 */
#include "shop/BorderedTile.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "shop/OnScroll.h"
#include "ui/UIExtensions.h"

void BorderedTile::Awake() {
  _rectTransform = gameObject().GetComponent<platform::RectTransform>();
  _onScroll = gameObject().GetComponentInParent<OnScroll>();
  // An image already set in content is kept, and nothing is taken from the scroller.
  if (_useBorder && !_borderImage && _onScroll) {
    _borderImage = _onScroll->border;
    _borderCanvGr = _onScroll->borderCanvGr;
    if (_borderCanvGr) _borderTransfrom = _borderCanvGr->gameObject().GetComponent<platform::RectTransform>();
  }
}

void BorderedTile::SetBotder(platform::Color color) {
  if (!_useBorder) return;
  if (_borderTransfrom && _rectTransform) UIExtensions::SetPositionAndSize(*_borderTransfrom, *_rectTransform);
  if (_borderImage) UIExtensions::SetImageColor(*_borderImage, color);
  if (_borderCanvGr) UIExtensions::ShowCanvasGroup(*_borderCanvGr);
}
