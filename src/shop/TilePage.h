#pragma once
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shop/Currency.h"
#include "shop/FillTiles.h"
#include "shop/ShopData.h"
#include "ui/UIExtensions.h"

// A page of weapon tiles filled from one shop list, with the counter of unlocked tiles out of
// all; shared by ShopPage (gem and kill tiles) and ShopPageVideos (video tiles). `Self` owns the
// onUnlockAll channel; `Tile` is the tile type the page collects and whose onUnlock it hears.
template <class Tile, class Self>
class TilePage : public platform::Component {
 public:
  // Recounts the page if `currency` is its channel.
  void CalculateUnlocked(Currency currency) {
    if (currency != _currency) return;
    int count = 0;
    for (const Tile* tile : _shopElements) count += tile->unlocked ? 1 : 0;
    _unlokedCount = count;
    const int total = static_cast<int>(_shopElements.size());
    if (_unlockedText) _unlockedText->SetText(fmt::format(fmt::runtime("{0}/{1}"), count, total));
    if (count == total) Self::onUnlockAll.Raise(_currency);
  }

  int unlockedCount() const { return _unlokedCount; }
  const std::vector<Tile*>& tiles() const { return _shopElements; }

  void Awake() override {
    for (platform::Image* image : _toColor)
      if (image) UIExtensions::SetImageColor(*image, _color);
    SetElements();
    for (Tile* tile : _shopElements) tile->CheckLock();
  }

  // The page listens from its first enabling for the rest of its life.
  void OnEnable() override {
    this->JoinOnce(Tile::onUnlock, &TilePage::CalculateUnlocked);
    static_cast<Self*>(this)->JoinMore();
  }

  void Start() override { CalculateUnlocked(_currency); }

 protected:
  template <class T>
  static void DescribePage(platform::TypeBuilder<T>& t) {
    t.Field("_currency", static_cast<Currency T::*>(&TilePage::_currency))
        .Field("_shopData", static_cast<ShopData* T::*>(&TilePage::_shopData))
        .Field("_color", static_cast<platform::Color T::*>(&TilePage::_color))
        .Field("_toColor", static_cast<std::vector<platform::Image*> T::*>(&TilePage::_toColor))
        .Field("_unlockedText", static_cast<platform::Text* T::*>(&TilePage::_unlockedText));
    t.Method("CalculateUnlocked", static_cast<void (T::*)(Currency)>(&TilePage::CalculateUnlocked));
  }

  // Channels a kind of page hears besides its tiles' unlocks.
  void JoinMore() {}

  Tile* TileAt(int itemId) const {
    return itemId >= 0 && itemId < static_cast<int>(_shopElements.size()) ? _shopElements[itemId] : nullptr;
  }

  Currency _currency = Currency::kills;

 private:
  // Gives each tile beneath the page its entry of the list, in hierarchy order.
  void SetElements() {
    _shopElements = gameObject().template GetComponentsInChildren<Tile>();
    FillTiles(_shopElements, _shopData, "page " + gameObject().name);
    for (Tile* tile : _shopElements) tile->borderColor = _color;
  }

  ShopData* _shopData = nullptr;
  platform::Color _color{0.502f, 0.502f, 0.502f, 1};
  std::vector<platform::Image*> _toColor;
  platform::Text* _unlockedText = nullptr;
  int _unlokedCount = 0;
  std::vector<Tile*> _shopElements;
};
