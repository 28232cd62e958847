#pragma once
#include <string>

#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "platform/core/EventChannel.h"
#include "platform/core/SceneObject.h"

// Spawns the equipped weapon's model under the pivot and remembers which it is.
// Choosing a weapon in the shop only marks it; the model changes when a panel closes, or at
// once when a kill milestone equips one.
class WeaponSpawner : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<WeaponSpawner>& t);

  static inline platform::EventChannel<platform::SceneObject*> onWeaponSwitch{"WeaponSpawner.onWeaponSwitch"};

  void Awake() override;
  void OnEnable() override;

  platform::SceneObject* current() const { return _current; }

 private:
  friend struct WeaponSpawnerTestAccess;

  // Takes the stored weapon (or keeps the authored first-start one) and spawns it.
  void LoadWeapon();
  // Replaces the model with a fresh copy of `_toSpawn` and stores its name.
  void SwitchWeapon();
  void SelectWeapon(platform::SceneObject* weaponTemplate);
  void Equip(platform::SceneObject* weaponTemplate);

  platform::SceneObject* _current = nullptr;
  platform::SceneObject* _toSpawn = nullptr;
  std::string _prefs = "current_weapon";
};
