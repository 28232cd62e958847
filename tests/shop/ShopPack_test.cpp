// Weapon packs: every pack weapon is unlocked and stored the first time, counted out of nine,
// and equipped like any unlocked weapon.
#include <gtest/gtest.h>

#include "ShopTestSupport.h"

namespace shop_test {
namespace {

// The packs are built on the second page, each with its own list and currency, and one
// ShopPagePack counts them together. Unlocking happens during the load, so what a test stores or
// records before BuildPacks decides what it sees.
class WeaponPacks : public ShopTest {
 protected:
  // `packs` packs of `weapons` weapons each on one page.
  void BuildPacks(int packs, int weapons) {
    BeginLoad();
    Scroller(2);
    SceneObject& page = Named("Page1");
    for (int p = 0; p < packs; ++p) {
      // List appends the weapon's index to this name, so p1_2 is the third weapon of the second
      // pack.
      const std::string list = "p" + std::to_string(p) + "_";
      List(list, std::vector<int>(static_cast<size_t>(weapons), 0));
      SceneObject* pack = Ui("Pack" + std::to_string(p), &page, {900, 250});
      Add<Image>(pack);
      // This relies on the pack currencies being consecutive: p = 2 gives pack_3.
      Tiles<ShopElement>(pack, list, static_cast<Currency>(static_cast<int>(Currency::pack_1) + p));
      Add<ShopPack>(pack, {{"_shopData", list}, {"_bgImage", pack->name}});
    }
    Add<Text>(Ui("Counter", &page));
    // The counter text must already exist, because the field is resolved by name when it is set
    // and an unknown name throws.
    pagePack = Add<ShopPagePack>(&page, {{"_unlockedText", "Counter"}, {"color", {0, 1, 0, 1}}});
    Button();
    EndLoad();
  }
  ShopPagePack* pagePack = nullptr;
};

TEST_F(WeaponPacks, TheFirstStartStoresEveryPackWeaponOnceAndCountsNine) {
  // These recorders must exist before the load, or they would miss the unlocks it announces.
  ChannelRecorder<Currency> unlocks(ShopElement::onUnlock);
  ChannelRecorder<Currency> complete(ShopPagePack::onUnlockAll);
  BuildPacks(3, 3);
  EXPECT_EQ(unlocks.calls.size(), 9u);
  EXPECT_EQ(std::get<0>(unlocks.calls.back()), Currency::pack_3);
  EXPECT_EQ(PrefsStore::GetInt("p1_2"), 1);
  EXPECT_EQ(Get<Text>("Counter").text, "9/9");
  // The number of announcements is left open; only the last one's currency is checked, which is
  // packs and not that of a single pack.
  EXPECT_FALSE(complete.calls.empty());
  EXPECT_EQ(std::get<0>(complete.calls.back()), Currency::packs);
  // The pack's background lets taps through to its weapons.
  EXPECT_FALSE(Get<Image>("Pack0").raycastTarget);
  EXPECT_TRUE(Get<Image>("Tile_p0_1").raycastTarget);
}

TEST_F(WeaponPacks, ALaterStartStoresAndAnnouncesNothing) {
  for (int p = 0; p < 3; ++p)
    for (int w = 0; w < 3; ++w) PrefsStore::SetInt("p" + std::to_string(p) + "_" + std::to_string(w), 1);
  ChannelRecorder<Currency> unlocks(ShopElement::onUnlock);
  BuildPacks(3, 3);
  EXPECT_TRUE(unlocks.calls.empty());
  EXPECT_EQ(Get<Text>("Counter").text, "9/9");
}

TEST_F(WeaponPacks, OtherThanNineWeaponsAreCountedOutOfNineAndNeverComplete) {
  ChannelRecorder<Currency> complete(ShopPagePack::onUnlockAll);
  // Two packs of two give 4, while the total stays 9.
  BuildPacks(2, 2);
  EXPECT_EQ(Get<Text>("Counter").text, "4/9");
  EXPECT_TRUE(complete.calls.empty());
}

TEST_F(WeaponPacks, APackWeaponIsChosenLikeAnyUnlockedWeapon) {
  BuildPacks(3, 3);
  ChannelRecorder<SceneObject*> selected(ShopElement::onSelect);
  // This enters through the click handler, where other tests call SelectElement directly.
  Tile("p2_1").OnPointerClick(PointerEvent{});
  ASSERT_EQ(selected.calls.size(), 1u);
  EXPECT_EQ(std::get<0>(selected.calls[0]), &Named("p2_1"));
  EXPECT_FALSE(ButtonShown());
  EXPECT_EQ(Named("Highlight").parent(), &Named("Tile_p2_1_Icon"));
}

TEST_F(WeaponPacks, TheStoredWeaponIsHighlightedAtStart) {
  // p1_0 has no stored unlock here; the load unlocks it and still highlights it.
  PrefsStore::SetString("current_weapon", "p1_0");
  BuildPacks(3, 3);
  EXPECT_EQ(Named("Highlight").parent(), &Named("Tile_p1_0_Icon"));
}

}  // namespace
}  // namespace shop_test
