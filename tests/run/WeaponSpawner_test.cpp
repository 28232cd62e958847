/*
 * Checks which weapon model hangs under the spawner, what name is stored for it and how often a
 * switch is announced. Loading spawns the stored weapon, or the authored one if the name is absent
 * or unknown. After that, a shop selection marks a template and a closed panel spawns it, while a
 * kill milestone spawns at once. Each test may write the store first and then calls Load, and
 * reads the results from the spawner, the Weapon on the parent pivot, the store and the trace.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/content/ContentLibrary.h"
#include "platform/core/Time.h"
#include "platform/device/RecordedTrace.h"
#include "platform/prefs/PrefsStore.h"
#include "run/TargetTestSupport.h"
#include "run/Weapon.h"
#include "run/WeaponSpawner.h"
#include "shop/ShopElement.h"
#include "shop/ShopElementVideos.h"
#include "shop/UnlockerKills.h"
#include "ui/PanelCloser.h"
#include "support/ContentFolder.h"

using namespace run_test;

struct WeaponSpawnerTestAccess {
  static void SetToSpawn(WeaponSpawner& s, platform::SceneObject* weaponTemplate) { s._toSpawn = weaponTemplate; }
};

namespace {

// Two weapon templates in a content folder of their own, each with its trail.
struct WeaponContent : test_support::ContentFolder {
  // Writes one template file per weapon. Each has a child named Trail, which the tests look up on
  // the spawned copy.
  WeaponContent() {
    for (const char* name : {"sword", "katana"})
      Write(std::string("templates/") + name + ".json",
            R"({"name": ")" + std::string(name) + R"(", "children": [{"name": "Trail", "components": [{"type": "ParticleSystem"}]}]})");
  }
};

class WeaponSpawnerTest : public ::testing::Test {
 protected:
  // The pivot with the spawner under it, the sword authored as the first-start weapon.
  void Load() {
    world.BeginLoad();
    pivot = world.CreateObject("Pivot");
    weapon = pivot->AddComponent<Weapon>();
    platform::SceneObject* holder = world.CreateObject("Spawner", pivot);
    // The offset keeps the holder away from the origin, so the position check notices a model that
    // was not placed at its spawner.
    holder->transform().localPosition = {0, -1, 0};
    spawner = holder->AddComponent<WeaponSpawner>();
    WeaponSpawnerTestAccess::SetToSpawn(*spawner, Template("sword"));
    world.EndLoad();
  }
  // Looks under the current model on each call, so after a switch it gives the new weapon's trail.
  platform::SceneObject* Trail() const { return spawner->current()->FindChild("Trail"); }
  std::vector<nlohmann::json> Switches() const { return trace->Args("channel", "WeaponSpawner.onWeaponSwitch"); }

  // The library hands out const templates while the spawner's field and the channels take plain
  // pointers. An unknown name would pass on whatever the library returns.
  platform::SceneObject* Template(const std::string& name) {
    return const_cast<platform::SceneObject*>(runtime.content()->Template(name));
  }

  // Order matters here: the runtime takes its options from the content folder, so the folder comes
  // first. Destruction runs backwards, so the runtime goes before the folder and the trace.
  std::unique_ptr<RecordedTrace> trace = std::make_unique<RecordedTrace>();
  WeaponContent content;
  platform::Runtime runtime{content.Options()};
  platform::World& world = runtime.world();
  platform::SceneObject* pivot = nullptr;
  Weapon* weapon = nullptr;
  WeaponSpawner* spawner = nullptr;
};

TEST_F(WeaponSpawnerTest, FirstStartSpawnsTheAuthoredWeaponAndStoresItsName) {
  Load();
  ASSERT_NE(spawner->current(), nullptr);
  EXPECT_EQ(spawner->current()->name, "sword(Clone)");
  EXPECT_EQ(spawner->current()->parent(), &spawner->gameObject());
  EXPECT_EQ(spawner->current()->transform().Position(), spawner->gameObject().transform().Position());
  EXPECT_EQ(spawner->current()->transform().EulerAngles(), spawner->gameObject().transform().EulerAngles());
  // The store keeps the template's name, without the suffix that the spawned copy carries.
  EXPECT_EQ(platform::PrefsStore::GetString("current_weapon"), "sword");
  EXPECT_EQ(Switches(), std::vector<nlohmann::json>{{"sword(Clone)"}});
  EXPECT_EQ(trace->Args("platform", "prefs save").size(), 1u);
  EXPECT_EQ(weapon->trail(), Trail());
}

TEST_F(WeaponSpawnerTest, StoredWeaponIsSpawnedInsteadOfTheAuthoredOne) {
  // Stored before Load, since the spawner picks its weapon while loading.
  platform::PrefsStore::SetString("current_weapon", "katana");
  Load();
  EXPECT_EQ(spawner->current()->name, "katana(Clone)");
  EXPECT_EQ(platform::PrefsStore::GetString("current_weapon"), "katana");
}

TEST_F(WeaponSpawnerTest, UnknownStoredNameFallsBackToTheAuthoredWeaponWithALogLine) {
  platform::PrefsStore::SetString("current_weapon", "ghost");
  Load();
  EXPECT_EQ(spawner->current()->name, "sword(Clone)");
  // The fallback also replaces the unknown name in the store.
  EXPECT_EQ(platform::PrefsStore::GetString("current_weapon"), "sword");
  EXPECT_EQ(trace->Logs().size(), 1u);
}

// Choosing in the shop only marks the weapon; any closed panel spawns the marked one anew.
TEST_F(WeaponSpawnerTest, ClosingAPanelRespawnsTheMarkedWeaponEveryTime) {
  Load();
  RunFrame(world);
  platform::SceneObject* first = spawner->current();
  PanelCloser::onClose.Raise();
  // The old model still exists until the frame ends, so the two addresses are sure to differ.
  EXPECT_NE(spawner->current(), first);
  EXPECT_EQ(Switches().size(), 2u);
  RunFrame(world);
  EXPECT_EQ(spawner->gameObject().children().size(), 1u);  // the old model went at the frame's end

  ShopElement::onSelect.Raise(Template("katana"));
  // The mark alone changes nothing: the sword stays until a panel closes.
  EXPECT_EQ(spawner->current()->name, "sword(Clone)");
  PanelCloser::onClose.Raise();
  EXPECT_EQ(spawner->current()->name, "katana(Clone)");
  EXPECT_EQ(platform::PrefsStore::GetString("current_weapon"), "katana");
  EXPECT_EQ(weapon->trail(), Trail());

  // The second shop channel marks a weapon in the same way.
  ShopElementVideos::onSelect.Raise(Template("sword"));
  PanelCloser::onClose.Raise();
  EXPECT_EQ(spawner->current()->name, "sword(Clone)");
}

TEST_F(WeaponSpawnerTest, KillMilestoneEquipsAtOnce) {
  Load();
  // No panel is closed here. The two switches are the one from loading and this one.
  UnlockerKills::onEquip.Raise(Template("katana"));
  EXPECT_EQ(spawner->current()->name, "katana(Clone)");
  EXPECT_EQ(platform::PrefsStore::GetString("current_weapon"), "katana");
  EXPECT_EQ(Switches().size(), 2u);
}

// The spawner joins once for its whole life: enabling it again does not make a close count twice.
TEST_F(WeaponSpawnerTest, EnablingAgainDoesNotDoubleTheJoins) {
  Load();
  spawner->SetEnabled(false);
  spawner->SetEnabled(true);
  PanelCloser::onClose.Raise();
  // One switch from loading and one from the close. Enabling again must add neither a spawn nor a
  // second join, which would make it 3.
  EXPECT_EQ(Switches().size(), 2u);
}

}  // namespace
