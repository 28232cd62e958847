#pragma once
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

class OnScroll;

// What every selectable piece of the shop shares (weapon tiles, packs, the free-gems tile): the
// selection border of the scroller above it, moved onto this piece when it is selected.
class BorderedTile : public platform::Component {
 public:
  void Awake() override;

 protected:
  // Lays the border over this piece with its size, tints it and shows it.
  void SetBotder(platform::Color color);

  template <class T>
  static void DescribeBorder(platform::TypeBuilder<T>& t) {
    t.Field("_borderTransfrom", static_cast<platform::RectTransform* T::*>(&BorderedTile::_borderTransfrom))
        .Field("_useBorder", static_cast<bool T::*>(&BorderedTile::_useBorder))
        .Field("_borderImage", static_cast<platform::Image* T::*>(&BorderedTile::_borderImage));
  }

  platform::RectTransform* _borderTransfrom = nullptr;
  bool _useBorder = true;
  OnScroll* _onScroll = nullptr;
  platform::Image* _borderImage = nullptr;
  platform::CanvasGroup* _borderCanvGr = nullptr;
  platform::RectTransform* _rectTransform = nullptr;
};
