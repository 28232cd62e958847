#pragma once
#include <string>

#include "platform/content/Assets.h"
#include "platform/content/TypeTable.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/RectTransform.h"
#include "shop/BorderedTile.h"
#include "shop/Currency.h"
#include "shop/OnScroll.h"
#include "ui/UIExtensions.h"

// The tile of one weapon, shared by the gem, kill and pack tiles (ShopElement) and the video
// tiles (ShopElementVideos): its locked and unlocked looks, its stored unlock state, and what
// selecting it does. `Self` owns the channels and says how an unlock is stored and announced.
template <class Self>
class WeaponTile : public BorderedTile {
 public:
  // The key under which the equipped weapon's name is stored.
  static constexpr const char* CURRENT_WEAPON_KEY = "current_weapon";

  Currency currency = Currency::kills;
  const platform::Sprite* itemIcon = nullptr;
  std::string itemName;
  int itemPrice = 0;
  platform::SceneObject* itemTemplate = nullptr;
  bool unlocked = false;
  platform::Color borderColor{};

  // Shows the border, equips (when the shop closes) and highlights an unlocked weapon, and asks
  // the purchase button for its price.
  void SelectElement() {
    SetBotder(borderColor);
    if (unlocked) {
      HighlightItem();
      Self::onSelect.Raise(itemTemplate);
    }
    Self::setPrice.Raise(unlocked, itemPrice, currency, static_cast<Self*>(this));
  }

  // Moves the shared highlight onto this tile's icon, at the icon's size (the videos page's icons
  // are larger), where it stays as the pages scroll.
  void HighlightItem() {
    if (!_useHighlight || !_highlightTransfrom || !_iconImage) return;
    if (itemIcon && _highlightImage) _highlightImage->sprite = _iconImage->sprite;
    platform::SceneObject& icon = _iconImage->gameObject();
    _highlightTransfrom->SetParent(&icon);
    if (auto* rect = _highlightTransfrom->GetComponent<platform::RectTransform>()) {
      if (auto* iconRect = icon.GetComponent<platform::RectTransform>()) {
        rect->SetWorldPosition(iconRect->WorldPosition());
        if (rect->Size() != iconRect->Size()) rect->SetSize(iconRect->Size());
      }
    } else {
      _highlightTransfrom->transform().SetPosition(icon.transform().Position());
    }
    if (_highlightCanvGr) UIExtensions::ShowCanvasGroup(*_highlightCanvGr);
  }

  // Reads the stored unlock state (unless content or an unlock already set it) and shows it.
  void CheckLock() {
    if (!unlocked) unlocked = platform::PrefsStore::GetInt(itemName) == 1;
    ApplyLook();
  }

  void Awake() override {
    BorderedTile::Awake();
    if (_useHighlight && !_highlightImage && _onScroll) {
      _highlightImage = _onScroll->highlight;
      _highlightCanvGr = _onScroll->highlightCanvGr;
      if (_highlightCanvGr) _highlightTransfrom = &_highlightCanvGr->gameObject();
    }
  }

  // Marks the weapon that was equipped when the game last ran.
  void Start() override {
    if (_useHighlight && platform::PrefsStore::GetString(CURRENT_WEAPON_KEY) == itemName) HighlightItem();
  }

  void OnPointerClick(const platform::PointerEvent&) override { SelectElement(); }

 protected:
  template <class T>
  static void DescribeTile(platform::TypeBuilder<T>& t) {
    DescribeBorder(t);
    t.Field("currency", static_cast<Currency T::*>(&WeaponTile::currency))
        .Field("unlocked", static_cast<bool T::*>(&WeaponTile::unlocked))
        .Field("borderColor", static_cast<platform::Color T::*>(&WeaponTile::borderColor))
        .Field("_iconImage", static_cast<platform::Image* T::*>(&WeaponTile::_iconImage))
        .Field("_iconLockedColor", static_cast<platform::Color T::*>(&WeaponTile::_iconLockedColor))
        .Field("_iconUnlockedColor", static_cast<platform::Color T::*>(&WeaponTile::_iconUnlockedColor))
        .Field("_bgImage", static_cast<platform::Image* T::*>(&WeaponTile::_bgImage))
        .Field("_bgLockedColor", static_cast<platform::Color T::*>(&WeaponTile::_bgLockedColor))
        .Field("_bgUnlockedColor", static_cast<platform::Color T::*>(&WeaponTile::_bgUnlockedColor))
        .Field("_highlightTransfrom", static_cast<platform::SceneObject* T::*>(&WeaponTile::_highlightTransfrom))
        .Field("_useHighlight", static_cast<bool T::*>(&WeaponTile::_useHighlight))
        .Field("_highlightImage", static_cast<platform::Image* T::*>(&WeaponTile::_highlightImage));
    t.Method("SelectElement", static_cast<void (T::*)()>(&WeaponTile::SelectElement))
        .Method("HighlightItem", static_cast<void (T::*)()>(&WeaponTile::HighlightItem))
        .Method("CheckLock", static_cast<void (T::*)()>(&WeaponTile::CheckLock));
  }

  // Unlocked in memory, with the unlocked look.
  void SetUnlockedLook() {
    unlocked = true;
    ApplyLook();
  }

 private:
  void ApplyLook() {
    if (_iconImage) UIExtensions::SetImageColor(*_iconImage, unlocked ? _iconUnlockedColor : _iconLockedColor);
    if (_bgImage) UIExtensions::SetImageColor(*_bgImage, unlocked ? _bgUnlockedColor : _bgLockedColor);
  }

  platform::Image* _iconImage = nullptr;
  platform::Color _iconLockedColor{0.118f, 0.118f, 0.118f, 1};
  platform::Color _iconUnlockedColor{0.086f, 0.627f, 0.522f, 1};
  platform::Image* _bgImage = nullptr;
  platform::Color _bgLockedColor{0.149f, 0.176f, 0.216f, 1};
  platform::Color _bgUnlockedColor{0.106f, 0.388f, 0.384f, 1};
  platform::SceneObject* _highlightTransfrom = nullptr;
  bool _useHighlight = true;
  platform::Image* _highlightImage = nullptr;
  platform::CanvasGroup* _highlightCanvGr = nullptr;
};
