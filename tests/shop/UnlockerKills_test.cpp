// Kill milestones: the next weapon of the kills list unlocks when the saved kill total reaches
// its price, one per save, in a window that can equip it; how far the list has come is stored.
#include <gtest/gtest.h>

#include "ShopTestSupport.h"
#include "support/Process.h"
#include "support/CaseNames.h"

namespace shop_test {
namespace {

// Builds a shop with one kills page of four weapons, raises Score::onSave with kill totals and
// reads the outcome from the unlocker, the recorded channels, the preference store and the scene.
// A test that begins partway through the list writes "to_unlock" before BuildKills, so the
// position is already there when the shop loads. Recorders are attached after the build, so they
// hold only what the test itself triggers.
class KillMilestones : public ShopTest {
 protected:
  using ShopTest::ShopTest;
  // A weapon's number is its place in the price list, so k1 costs 100 kills, k2 500 and k3 2000.
  // The free k0 already counts as owned, which is why the counter reads 2/4 after a single unlock.
  void BuildKills() {
    List("k", {0, 100, 500, 2000});
    BeginLoad();
    Scroller(2);
    PageOf<ShopPage, ShopElement>(0, "k", Currency::kills, {true});
    Button();
    UnlockWindow("k");
    EndLoad();
  }
  bool WindowShown() { return Get<Canvas>("UnlockWindow").enabled(); }
};

TEST_F(KillMilestones, PassingAPriceUnlocksTheNextWeaponAndShowsIt) {
  BuildKills();
  EXPECT_FALSE(WindowShown());
  EXPECT_FALSE(Get<ObjectRotator>("Rays").enabled());
  ChannelRecorder<int> unlocks(UnlockerKills::onUnlock);
  Score::onSave.Raise(90);
  EXPECT_TRUE(unlocks.calls.empty());
  Score::onSave.Raise(130);
  EXPECT_EQ(unlocks.calls, (std::vector<std::tuple<int>>{{1}}));
  // The stored position names the next weapon to unlock, not the last one: unlocking k1 moves it
  // from 1 to 2.
  EXPECT_EQ(PrefsStore::GetInt("to_unlock"), 2);
  EXPECT_EQ(PrefsStore::GetInt("k1"), 1);
  EXPECT_TRUE(Tile("k1").unlocked);
  EXPECT_EQ(CounterText(0), "2/4");
  EXPECT_TRUE(WindowShown());
  EXPECT_TRUE(Get<ObjectRotator>("Rays").enabled());
  EXPECT_EQ(Get<Image>("UnlockIcon").sprite, context.FindSprite("icon/k1"));
}

struct Milestone {
  int total;
  int toUnlockAfter;
};

class Thresholds : public KillMilestones, public ::testing::WithParamInterface<Milestone> {};

TEST_P(Thresholds, TheTotalMustReachThePrice) {
  // Position 2 makes k2, at 500 kills, the next weapon. A total of 499 leaves it there and exactly
  // 500 moves it to 3, so the price itself is enough.
  PrefsStore::SetInt("to_unlock", 2);
  BuildKills();
  Score::onSave.Raise(GetParam().total);
  EXPECT_EQ(unlocker->toUnlock(), GetParam().toUnlockAfter);
}

INSTANTIATE_TEST_SUITE_P(Entry2At500, Thresholds, ::testing::Values(Milestone{499, 2}, Milestone{500, 3}), test_support::CaseName());

TEST_F(KillMilestones, OneWeaponPerCheckEvenPastSeveralPrices) {
  BuildKills();
  Score::onSave.Raise(600);
  EXPECT_EQ(unlocker->toUnlock(), 2);
  // Closed first, so that the window found open below must have been opened by the second check.
  // That check gets no new total: the saved 600 still covers 500, while the third check stops at
  // 2000.
  unlocker->WindowState(false);
  unlocker->CheckKills();  // the window's close control looks again
  EXPECT_EQ(unlocker->toUnlock(), 3);
  EXPECT_TRUE(WindowShown());
  unlocker->CheckKills();
  EXPECT_EQ(unlocker->toUnlock(), 3);
}

TEST_F(KillMilestones, EquipTakesTheWeaponLastUnlockedAndHighlightsIt) {
  BuildKills();
  Score::onSave.Raise(130);
  ChannelRecorder<SceneObject*> equipped(UnlockerKills::onEquip);
  ChannelRecorder<int> selected(UnlockerKills::onSelect);
  unlocker->Equip();
  EXPECT_EQ(equipped.calls, (std::vector<std::tuple<SceneObject*>>{{&Named("k1")}}));
  EXPECT_EQ(selected.calls, (std::vector<std::tuple<int>>{{1}}));
  EXPECT_EQ(Named("Highlight").parent(), &Named("Tile_k1_Icon"));
}

struct StoredPosition {
  int stored;
  int toUnlock;
  bool unlocksAt100000;
};

class StoredPositions : public KillMilestones, public ::testing::WithParamInterface<StoredPosition> {};

// A complete list unlocks nothing; a value below 1 (an edited store) starts after the first
// weapon instead of reading before the list.
TEST_P(StoredPositions, AreReadSafely) {
  PrefsStore::SetInt("to_unlock", GetParam().stored);
  BuildKills();
  EXPECT_EQ(unlocker->toUnlock(), GetParam().toUnlock);
  ChannelRecorder<int> unlocks(UnlockerKills::onUnlock);
  // This total is above every price, so the stored position alone decides whether something
  // unlocks.
  Score::onSave.Raise(100000);
  EXPECT_EQ(!unlocks.calls.empty(), GetParam().unlocksAt100000);
}

INSTANTIATE_TEST_SUITE_P(ToUnlock, StoredPositions,
                         ::testing::Values(StoredPosition{4, 4, false}, StoredPosition{9, 9, false},
                                           StoredPosition{0, 1, true}, StoredPosition{-5, 1, true}), test_support::CaseName());

using KillMilestonesStoredOnDisk = StoredOnDisk<KillMilestones>;

TEST_F(KillMilestonesStoredOnDisk, TheListPositionAndTheWeaponAreStoredInOneFlush) {
  BuildKills();
  flushes.Clear();
  Score::onSave.Raise(130);
  // Missing keys fall back to their values before the unlock, so a snapshot passes with both
  // changes or neither, and fails if a flush caught just one.
  for (const json& stored : flushes.Snapshots())
    EXPECT_EQ(stored.value("to_unlock", 1) == 2, stored.value("k1", 0) == 1) << stored.dump();
  // The loop would also pass if no flush held the unlock, so the last one must.
  EXPECT_EQ(flushes.Snapshots().back().value("to_unlock", 0), 2);
}

}  // namespace
}  // namespace shop_test
