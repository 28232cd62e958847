#pragma once
#include <string>

#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "platform/core/EventChannel.h"
#include "platform/core/SceneObject.h"
#include "run/ShopChannels.h"

class ObjectRotator;
class PopUpScaler;
class ShopData;
namespace platform {
class Canvas;
class Image;
}  // namespace platform

// Unlocks the weapons of the kills list one by one as the stored kill total reaches their
// prices, and shows each new weapon in a small window that offers to equip it. The kills page
// carries out the unlock; this keeps how far the list has come, under "to_unlock".
class UnlockerKills : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<UnlockerKills>& t);

  static inline platform::EventChannel<int>& onUnlock = ShopChannels::killsUnlock;
  static inline platform::EventChannel<int> onSelect{"UnlockerKills.onSelect"};
  static inline platform::EventChannel<platform::SceneObject*>& onEquip = ShopChannels::killsEquip;

  // Unlocks the next weapon if the last reported kill total reaches its price.
  void CheckKills();
  // Shows or hides the window.
  void WindowState(bool state);
  // Equips the weapon last unlocked, at once.
  void Equip();

  int toUnlock() const { return _toUnlock; }

  void Awake() override;

 private:
  void CheckAvalibaty(int currentKills);
  void GetKillsForUnlock();

  ShopData* _swordsData = nullptr;
  int _kills = 0;
  int _toUnlock = 1;  // entry 0 is the starting weapon, never unlocked here
  std::string _toUnlockPrefs = "to_unlock";
  platform::Canvas* _canvas = nullptr;
  PopUpScaler* _popUpScaler = nullptr;
  platform::Image* _icon = nullptr;
  ObjectRotator* _objectRotator = nullptr;
};
