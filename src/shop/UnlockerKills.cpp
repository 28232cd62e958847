#include "shop/UnlockerKills.h"

#include "platform/core/SceneObject.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "run/Score.h"
#include "shop/ShopData.h"
#include "ui/ObjectRotator.h"
#include "ui/PopUpScaler.h"

MOODCUT_COMPONENT(UnlockerKills);

void UnlockerKills::Describe(platform::TypeBuilder<UnlockerKills>& t) {
  t.Field("_swordsData", &UnlockerKills::_swordsData)
      .Field("_toUnlockPrefs", &UnlockerKills::_toUnlockPrefs)
      .Field("_canvas", &UnlockerKills::_canvas)
      .Field("_popUpScaler", &UnlockerKills::_popUpScaler)
      .Field("_icon", &UnlockerKills::_icon)
      .Field("_objectRotator", &UnlockerKills::_objectRotator);
  t.Method("CheckKills", &UnlockerKills::CheckKills)
      .Method("WindowState", &UnlockerKills::WindowState)
      .Method("Equip", &UnlockerKills::Equip);
}

void UnlockerKills::Awake() {
  JoinForLife(Score::onSave, &UnlockerKills::CheckAvalibaty);  // heard while the window is hidden
  if (!_canvas) _canvas = gameObject().GetComponent<platform::Canvas>();
  if (!_popUpScaler) _popUpScaler = gameObject().GetComponent<PopUpScaler>();
  if (!_objectRotator) _objectRotator = gameObject().GetComponentInChildren<ObjectRotator>();
  // Missing, 0 or (in an edited store) below that: the list starts after the starting weapon.
  _toUnlock = platform::PrefsStore::GetInt(_toUnlockPrefs);
  if (_toUnlock < 1) _toUnlock = 1;
  WindowState(false);
}

void UnlockerKills::CheckAvalibaty(int currentKills) {
  _kills = currentKills;
  CheckKills();
}

void UnlockerKills::CheckKills() {
  if (_swordsData && _toUnlock < static_cast<int>(_swordsData->shopItems.size())) GetKillsForUnlock();
}

void UnlockerKills::GetKillsForUnlock() {
  const int unlocking = _toUnlock;
  const ShopItem& item = _swordsData->shopItems[unlocking];
  if (_kills < item.itemPrice) return;
  // Written before the kills page stores the weapon, so that the page's flush stores both: the
  // list position and the weapon's own unlock never disagree, whenever the game stops.
  platform::PrefsStore::SetInt(_toUnlockPrefs, unlocking + 1);
  onUnlock.Raise(unlocking);
  if (_icon) _icon->sprite = item.itemIcon;
  _toUnlock = unlocking + 1;
  platform::PrefsStore::Save();
  WindowState(true);
}

void UnlockerKills::WindowState(bool state) {
  if (_canvas && _canvas->enabled() != state) _canvas->SetEnabled(state);
  if (_objectRotator && _objectRotator->enabled() != state) _objectRotator->SetEnabled(state);
  if (state && _popUpScaler) _popUpScaler->Scale();
}

void UnlockerKills::Equip() {
  const int last = _toUnlock - 1;
  if (!_swordsData || last < 0 || last >= static_cast<int>(_swordsData->shopItems.size())) return;
  onEquip.Raise(_swordsData->shopItems[last].itemTemplate);
  onSelect.Raise(last);
}
