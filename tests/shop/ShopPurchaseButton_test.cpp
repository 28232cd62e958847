// The purchase button with gems and kill totals: its looks, what a tap pays, that a purchase can
// neither be paid twice nor stored by halves, and that an offer ends when the pages move.
#include <gtest/gtest.h>

#include "ShopTestSupport.h"
#include "run/UI.h"
#include "support/Process.h"
#include "support/CaseNames.h"

namespace shop_test {
namespace {

class PurchaseButton : public ShopTest {
 protected:
  using ShopTest::ShopTest;
  void BuildShop() {
    List("g", {100, 250});
    List("k", {0, 25});
    BeginLoad();
    Scroller(2);
    PageOf<ShopPage, ShopElement>(0, "g", Currency::gems);
    PageOf<ShopPage, ShopElement>(1, "k", Currency::kills, {true});
    Button();
    ScoreHolder();
    EndLoad();
  }
};

struct GemsCase {
  int gems;
  bool active;
  int gemsAfterTap;
  bool unlocked;
};

class GemOffer : public PurchaseButton, public ::testing::WithParamInterface<GemsCase> {};

TEST_P(GemOffer, IsActiveWithEnoughGemsAndOnlyThenPays) {
  StoreGems(GetParam().gems);
  BuildShop();
  Tile("g0").SelectElement();
  EXPECT_TRUE(ButtonShown());
  EXPECT_EQ(ButtonActive(), GetParam().active);
  EXPECT_EQ(Get<Text>("Price").text, "100 <sprite=1>");
  EXPECT_EQ(Get<Image>("Glow").color.a, GetParam().active ? 128.0f / 255.0f : 0.0f);
  Tap();
  EXPECT_EQ(score->gems, GetParam().gemsAfterTap);
  EXPECT_EQ(Tile("g0").unlocked, GetParam().unlocked);
  EXPECT_EQ(PrefsStore::GetInt("g0"), GetParam().unlocked ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Gems, GemOffer,
                         ::testing::Values(GemsCase{100, true, 0, true}, GemsCase{99, false, 99, false},
                                           GemsCase{1000, true, 900, true}), test_support::CaseName());

TEST_F(PurchaseButton, ASecondTapPaysNothing) {
  StoreGems(1000);
  BuildShop();
  ChannelRecorder<Currency> purchases(ShopPurchaseButton::onPurchase);
  Tile("g0").SelectElement();
  Tap();
  Tap();  // a second finger, or a tap in the same frame, after the weapon was bought
  EXPECT_EQ(score->gems, 900);
  EXPECT_EQ(purchases.calls.size(), 1u);
  // Nor does a stale offer pay for a weapon already owned.
  ShopElement::setPrice.Raise(false, 100, Currency::gems, &Tile("g0"));
  Tap();
  EXPECT_EQ(score->gems, 900);
}

using PurchaseButtonStoredOnDisk = StoredOnDisk<PurchaseButton>;

TEST_F(PurchaseButtonStoredOnDisk, TheGemsAndTheWeaponAreStoredInOneFlush) {
  StoreGems(300);
  BuildShop();
  flushes.Clear();
  Tile("g1").SelectElement();
  Tap();
  ASSERT_EQ(score->gems, 50);
  // Whenever the game had stopped, the store held the gems and the weapon together or neither.
  for (const json& stored : flushes.Snapshots()) {
    const bool paid = stored.value("gems", 0) == 50;
    const bool owned = stored.value("g1", 0) == 1;
    EXPECT_EQ(paid, owned) << stored.dump();
  }
  EXPECT_EQ(flushes.Snapshots().back().value("gems", 0), 50);
}

TEST_F(PurchaseButton, AKillMilestoneIsShownInactiveAndNeverBought) {
  StoreGems(1000);
  PrefsStore::SetInt("kills", 10);
  ScoreChecker::Record("kills", 10);
  BuildShop();
  Tile("k1").SelectElement();
  EXPECT_TRUE(ButtonShown());
  EXPECT_FALSE(ButtonActive());
  EXPECT_EQ(Get<Text>("Price").text, "25 <sprite=0>");
  Tap();
  EXPECT_FALSE(Tile("k1").unlocked);
  EXPECT_EQ(score->gems, 1000);
}

TEST_F(PurchaseButton, HidesForAnUnlockedTileAndWhenThePagesAreDragged) {
  StoreGems(1000);
  BuildShop();
  EXPECT_FALSE(ButtonShown()) << "hidden when enabled";
  Tile("g0").SelectElement();
  ASSERT_TRUE(ButtonShown());
  onScroll->OnBeginDrag(PointerEvent{});
  EXPECT_FALSE(ButtonShown());
  EXPECT_EQ(Get<CanvasGroup>("Border").alpha, 0.0f);
  Tile("g0").SelectElement();
  Tile("k0").SelectElement();
  EXPECT_FALSE(ButtonShown());
  Tile("k0").SelectElement();
  EXPECT_FALSE(ButtonShown());
}

// Ways the pages move without a drag; each takes the selection border away.
enum class PageChange { DotTap, GlideEnd, ShopOpening };
struct PageChangeCase {
  const char* name;
  PageChange change;
};

class PageChanges : public PurchaseButton, public ::testing::WithParamInterface<PageChangeCase> {
 protected:
  // Offers the first gems weapon, then moves the pages as the case says.
  void OfferThenChangePage() {
    switch (GetParam().change) {
      case PageChange::DotTap:
        Tile("g0").SelectElement();
        Get<ScrollDot>("Dot1").OnPointerDown(PointerEvent{});
        break;
      case PageChange::GlideEnd: {
        auto& view = Get<ScrollView>("Scroll");
        view.SetHorizontalNormalizedPosition(0.7f);
        view.velocity.x = -100;
        onScroll->OnEndDrag(PointerEvent{});
        Tile("g0").SelectElement();  // tapped while the pages glide on
        ASSERT_TRUE(ButtonShown());
        for (int frame = 0; frame < 60 && world.TaskCount() > 0; ++frame) RunFrame(world);
        break;
      }
      case PageChange::ShopOpening:
        Tile("g0").SelectElement();
        UI::onState.Raise(CanvasState::Menu);
        UI::onState.Raise(CanvasState::Shop);
        break;
    }
  }
};

TEST_P(PageChanges, EndTheOfferWithTheBorderUntilATileIsSelectedAgain) {
  StoreGems(1000);
  BuildShop();
  OfferThenChangePage();
  EXPECT_EQ(Get<CanvasGroup>("Border").alpha, 0.0f);
  EXPECT_FALSE(ButtonShown()) << "the price of a tile no longer selected is still shown";
  Tile("k1").SelectElement();
  EXPECT_TRUE(ButtonShown());
  EXPECT_EQ(Get<Text>("Price").text, "25 <sprite=0>");
}

INSTANTIATE_TEST_SUITE_P(WithoutADrag, PageChanges,
                         ::testing::Values(PageChangeCase{"ADot", PageChange::DotTap},
                                           PageChangeCase{"TheEndOfAGlide", PageChange::GlideEnd},
                                           PageChangeCase{"TheShopOpening", PageChange::ShopOpening}),
                         test_support::CaseName());

TEST_F(PurchaseButton, EachNewOfferPopsInFromHalfSizeAndOnlyAnActiveOnePulses) {
  StoreGems(100);
  BuildShop();
  const Vec3& scale = Named("Face").transform().localScale;
  const auto& pulse = Get<ButtonScaler>("Face");
  Tile("g0").SelectElement();
  EXPECT_EQ(scale, (Vec3{0.5f, 0.5f, 0.5f}));
  for (int frame = 0; frame < 5; ++frame) RunFrame(world);
  EXPECT_GT(scale.x, 0.5f);
  Tile("g1").SelectElement();  // another offer while the first pops in
  EXPECT_EQ(scale, (Vec3{0.5f, 0.5f, 0.5f}));
  for (int frame = 0; frame < 90; ++frame) RunFrame(world);
  EXPECT_FALSE(pulse.enabled()) << "250 gems are more than 100: nothing to press";
  Tile("g0").SelectElement();
  for (int frame = 0; frame < 90; ++frame) RunFrame(world);
  EXPECT_TRUE(pulse.enabled());
}

}  // namespace
}  // namespace shop_test
