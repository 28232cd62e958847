/*
 * Keeps one weapon model under this object and its name in the prefs. Awake restores the stored
 * choice; after that, shop selections only change _toSpawn, and SwitchWeapon does the replacing.
 * Each switch ends by raising onWeaponSwitch with the new copy, which is where Weapon takes its
 * trail from.
 */
#include "run/WeaponSpawner.h"

#include "platform/content/ContentLibrary.h"
#include "platform/core/Log.h"
#include "platform/core/ShortText.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefsStore.h"
#include "run/ShopChannels.h"
#include "ui/PanelCloser.h"

MOODCUT_COMPONENT(WeaponSpawner);

void WeaponSpawner::Describe(platform::TypeBuilder<WeaponSpawner>& t) {
  t.Field("_current", &WeaponSpawner::_current)
      .Field("_toSpawn", &WeaponSpawner::_toSpawn)
      .Field("_prefs", &WeaponSpawner::_prefs);
}

namespace {
const std::string kCloneSuffix = "(Clone)";

// Removes every occurrence, not just a trailing one: "Axe(Clone)(Clone)" becomes "Axe". The search
// resumes where the last erase happened.
std::string WithoutCloneSuffix(std::string name) {
  for (size_t at = name.find(kCloneSuffix); at != std::string::npos; at = name.find(kCloneSuffix, at))
    name.erase(at, kCloneSuffix.size());
  return name;
}
}  // namespace

void WeaponSpawner::Awake() { LoadWeapon(); }

// Joined once for the spawner's whole life: the shop and the unlock window must reach it even
// while the weapon is hidden, and a second enabling must not make every choice count twice.
void WeaponSpawner::OnEnable() {
  JoinOnce(ShopChannels::tileSelect, &WeaponSpawner::SelectWeapon);
  JoinOnce(ShopChannels::videoTileSelect, &WeaponSpawner::SelectWeapon);
  JoinOnce(PanelCloser::onClose, &WeaponSpawner::SwitchWeapon);
  JoinOnce(ShopChannels::killsEquip, &WeaponSpawner::Equip);
}

void WeaponSpawner::LoadWeapon() {
  const std::string stored = platform::PrefsStore::GetString(_prefs);
  // With nothing stored, _toSpawn keeps the weapon set in content and no line is logged.
  if (!stored.empty()) {
    platform::ContentLibrary* library = platform::ContentLibrary::CurrentOrNull();
    if (library && library->HasTemplate(stored))
      _toSpawn = const_cast<platform::SceneObject*>(library->Template(stored));
    else
      platform::LogLine("No weapon named \"" + platform::ShortText(stored) + "\"; equipping the first-start weapon");
  }
  SwitchWeapon();
}

void WeaponSpawner::SwitchWeapon() {
  // Returning here leaves the current model and the stored name as they were.
  if (!_toSpawn) {
    platform::LogLine("No weapon to spawn");
    return;
  }
  platform::World& world = *gameObject().world();
  // A panel close gets here even when the choice has not changed, so the same weapon is then
  // replaced by a fresh copy.
  if (_current) world.Destroy(_current);
  platform::Transform& here = gameObject().transform();
  platform::SceneObject* copy = world.Spawn(*_toSpawn, here.Position(), &gameObject());
  copy->transform().SetEulerAngles(here.EulerAngles());
  _current = copy;
  // LoadWeapon looks the template up by this name, so the clone suffix must not be stored with it.
  platform::PrefsStore::SetString(_prefs, WithoutCloneSuffix(copy->name));
  platform::PrefsStore::Save();
  // Raised last, so listeners find the new model in place and its name already stored.
  onWeaponSwitch.Raise(copy);
}

void WeaponSpawner::SelectWeapon(platform::SceneObject* weaponTemplate) { _toSpawn = weaponTemplate; }

void WeaponSpawner::Equip(platform::SceneObject* weaponTemplate) {
  _toSpawn = weaponTemplate;
  SwitchWeapon();
}
