// Weapon tiles and their pages: the stored unlock state, the looks, what selecting a tile says,
// and the counters.
#include <gtest/gtest.h>

#include "ShopTestSupport.h"

namespace shop_test {
namespace {

// Tests write their preferences before BuildPages, because the tiles and pages take their unlock
// state from the store while the load starts them. After that a test selects a tile or raises a
// channel, and reads the result from the counters, the store, the overlays and the recorded calls.
class ShopCatalogue : public ShopTest {
 protected:
  // A gems page of five weapons (10, 20, ... gems) and a kills page of three (the first preset).
  void BuildPages() {
    // The lists come first because Tiles walks them to create the tiles, and the scroller comes
    // before PageOf, which looks up Page0 and Page1 by name.
    List("g", {10, 20, 30, 40, 50});
    List("k", {0, 100, 500});
    BeginLoad();
    Scroller(2);
    gems = PageOf<ShopPage, ShopElement>(0, "g", Currency::gems);
    // The preset list may be shorter than the weapon list: only k0 gets the unlocked field, k1 and
    // k2 keep the default.
    kills = PageOf<ShopPage, ShopElement>(1, "k", Currency::kills, {true});
    Button();
    ScoreHolder();
    // EndLoad also runs the first frame, so the counters and the highlight can be read as soon as
    // this returns.
    EndLoad();
  }
  ShopPage* gems = nullptr;
  ShopPage* kills = nullptr;
};

TEST_F(ShopCatalogue, TheCounterReadsTheStoredUnlocksAndFollowsAPurchase) {
  PrefsStore::SetInt("g0", 1);
  PrefsStore::SetInt("g3", 1);
  StoreGems(100);
  BuildPages();
  EXPECT_EQ(CounterText(0), "2/5");
  EXPECT_TRUE(Tile("g3").unlocked);
  EXPECT_FALSE(Tile("g1").unlocked);

  // Recording starts after the load, so the calls below come from the purchase alone.
  ChannelRecorder<Currency> unlocks(ShopElement::onUnlock);
  ChannelRecorder<Currency> purchases(ShopPurchaseButton::onPurchase);
  ChannelRecorder<int, bool> spent(ShopPurchaseButton::onUpdateGems);
  // g2 costs 30 gems, so 100 stored gems become 70 and the counter goes from 2 to 3.
  Tile("g2").SelectElement();
  Tap();
  EXPECT_EQ(CounterText(0), "3/5");
  EXPECT_EQ(score->gems, 70);
  EXPECT_EQ(PrefsStore::GetInt("g2"), 1);
  EXPECT_EQ(PrefsStore::GetInt("gems"), 70);
  EXPECT_EQ(unlocks.calls, (std::vector<std::tuple<Currency>>{{Currency::gems}}));
  EXPECT_EQ(purchases.calls, (std::vector<std::tuple<Currency>>{{Currency::gems}}));
  EXPECT_EQ(spent.calls, (std::vector<std::tuple<int, bool>>{{30, false}}));
  EXPECT_FALSE(ButtonShown());
}

TEST_F(ShopCatalogue, AnUnlockRecountsOnlyThePageOfItsCurrency) {
  BuildPages();
  // The marker text makes a recount visible even where it would give the same figures as before.
  Get<Text>("Counter0").SetText("untouched");
  Get<Text>("Counter1").SetText("untouched");
  // The raise unlocks no tile, and the recount still reads 0/5: the figure comes from the tiles,
  // not from counting announcements.
  ShopElement::onUnlock.Raise(Currency::gems);
  EXPECT_EQ(CounterText(0), "0/5");
  EXPECT_EQ(CounterText(1), "untouched");
}

TEST_F(ShopCatalogue, ACompletePageSaysSoAtEveryRecount) {
  // The preset k0 and the stored k1 make two of three.
  PrefsStore::SetInt("k1", 1);
  BuildPages();
  ChannelRecorder<Currency> complete(ShopPage::onUnlockAll);
  EXPECT_EQ(CounterText(1), "2/3");
  UnlockerKills::onUnlock.Raise(2);  // the last milestone: the kills page stores it
  EXPECT_EQ(CounterText(1), "3/3");
  EXPECT_EQ(PrefsStore::GetInt("k2"), 1);
  EXPECT_EQ(complete.calls, (std::vector<std::tuple<Currency>>{{Currency::kills}}));
  // Nothing is newly unlocked here, yet the full page announces itself again; the gems raise below
  // leaves it silent.
  ShopElement::onUnlock.Raise(Currency::kills);
  EXPECT_EQ(complete.calls.size(), 2u);
  ShopElement::onUnlock.Raise(Currency::gems);
  EXPECT_EQ(complete.calls.size(), 2u);
}

TEST_F(ShopCatalogue, APresetTileIsUnlockedAndCountedWithoutAStoredKey) {
  BuildPages();
  EXPECT_TRUE(Tile("k0").unlocked);
  EXPECT_FALSE(PrefsStore::HasKey("k0"));
  EXPECT_EQ(CounterText(1), "1/3");
  EXPECT_EQ(Get<Image>("Tile_k0").color, (Color{0.106f, 0.388f, 0.384f, 1}));
  EXPECT_EQ(Get<Image>("Tile_k1").color, (Color{0.149f, 0.176f, 0.216f, 1}));
  EXPECT_EQ(Get<Image>("Tile_k1_Icon").color, (Color{0.118f, 0.118f, 0.118f, 1}));
}

TEST_F(ShopCatalogue, ALockedTileGetsTheBorderAndAPriceButNeitherTheHighlightNorTheWeapon) {
  // k0 is preset unlocked, so it can hold the highlight from the start.
  PrefsStore::SetString("current_weapon", "k0");
  BuildPages();
  SceneObject& highlight = Named("Highlight");
  ASSERT_EQ(highlight.parent(), &Named("Tile_k0_Icon")) << "the stored weapon is highlighted at start";
  EXPECT_EQ(Get<CanvasGroup>("Highlight").alpha, 1.0f);

  ChannelRecorder<SceneObject*> selected(ShopElement::onSelect);
  ChannelRecorder<bool, int, Currency, ShopElement*> priced(ShopElement::setPrice);
  Tile("g1").SelectElement();
  EXPECT_TRUE(selected.calls.empty());
  ASSERT_EQ(priced.calls.size(), 1u);
  // The values are the unlocked state, the price, the currency and the tile; g1 is the second
  // entry, at 20 gems.
  EXPECT_EQ(priced.calls[0], std::make_tuple(false, 20, Currency::gems, &Tile("g1")));
  EXPECT_EQ(highlight.parent(), &Named("Tile_k0_Icon"));
  EXPECT_EQ(Get<CanvasGroup>("Border").alpha, 1.0f);
  EXPECT_EQ(Get<RectTransform>("Border").WorldPosition(), Get<RectTransform>("Tile_g1").WorldPosition());
  // This is the _color that PageOf gives each page.
  EXPECT_EQ(Get<Image>("Border").color, (Color{0.2f, 0.4f, 0.6f, 1}));

  // Selecting an unlocked one takes the highlight, picks the weapon and hides the button.
  Tile("k0").SelectElement();
  // The locked tile in between brings the button back, so the check that it is hidden tests the
  // last selection. It adds no onSelect call, hence two calls for three selections.
  Tile("g4").SelectElement();
  Tile("k0").SelectElement();
  EXPECT_EQ(selected.calls.size(), 2u);
  // The channel carries the weapon's template object, not its tile.
  EXPECT_EQ(std::get<0>(selected.calls[0]), &Named("k0"));
  EXPECT_FALSE(ButtonShown());
}

TEST_F(ShopCatalogue, AWeaponOfAnotherPageLeavesThisPageWithoutTheHighlight) {
  PrefsStore::SetString("current_weapon", "g2");
  BuildPages();
  EXPECT_EQ(Named("Highlight").parent(), &Named("Tile_g2_Icon"));
  // The icon is the first child Tiles gives a tile, and the highlight is parented to icons.
  for (const ShopElement* tile : kills->tiles()) EXPECT_NE(Named("Highlight").parent(), tile->gameObject().children()[0]);
}

TEST_F(ShopCatalogue, UnlockingAStoredWeaponOnlyTintsAndAnOddStoredValueBecomesAnUnlock) {
  PrefsStore::SetInt("g0", 1);
  PrefsStore::SetInt("g1", 2);  // not an unlock: the weapon shows locked
  BuildPages();
  EXPECT_FALSE(Tile("g1").unlocked);
  ChannelRecorder<Currency> unlocks(ShopElement::onUnlock);
  Tile("g0").UnlockItem();
  EXPECT_TRUE(unlocks.calls.empty());
  // Kept as 2 it would read as locked again at the next start.
  Tile("g1").UnlockItem();
  EXPECT_EQ(PrefsStore::GetInt("g1"), 1);
  EXPECT_EQ(unlocks.calls.size(), 1u);
}

TEST_F(ShopCatalogue, TilesBeyondTheListAreHiddenNotSold) {
  List("g", {10, 20});
  List("short", {10});
  BeginLoad();
  Scroller(2);
  // PageOf would use one list for both the tiles and the page, so this page is put together by
  // hand: two tiles from one list, data for one from the other.
  Tiles<ShopElement>(&Named("Page0"), "g", Currency::gems);
  SceneObject* counter = Ui("Counter0", &Named("Page0"));
  Add<Text>(counter);
  ShopPage* page = Add<ShopPage>(&Named("Page0"), {{"_currency", "gems"}, {"_shopData", "short"}, {"_unlockedText", "Counter0"}});
  EndLoad();
  EXPECT_EQ(page->tiles().size(), 1u);
  EXPECT_FALSE(Named("Tile_g1").activeSelf());
  EXPECT_EQ(CounterText(0), "0/1");
}

}  // namespace
}  // namespace shop_test
