// The shop of the real game scene through the game binary: totals earned by autoplay runs, then
// scripted visits to the shop, and what the store holds afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "scenarios/GameBinaryRun.h"
#include "support/Process.h"

namespace scenario {
namespace {

// Enough autoplay to earn the first gem weapon (50 gems) and pass the first kill milestones.
const BinaryRunOptions kEarning = BinaryRunOptions().Frames(60 * 60 * 8).Seed(5).Autoplay();

// A visit to the shop from the menu: open it, run `steps` (lines "at +T ..." relative to the
// opening), close it at +`closeAt` and quit a second later.
std::string ShopVisit(const std::string& steps, double closeAt) {
  // The steps are pasted in unchanged, so their times count from the start of the script, just
  // like the opening click at 1.0, and each line must end in a newline. Only closeAt counts from
  // the opening: 2.0 closes the shop at 3.0 and quits at 4.0. A caller's frame budget has to reach
  // past the quit.
  return "at 1.0 click ShopButton\n" + steps + "at " + std::to_string(1.0 + closeAt) + " click ShopCloseButton\n" +
         "at " + std::to_string(2.0 + closeAt) + " quit\n";
}

// Counts each switch to the weapon, even when it was already the one in hand, so a start and a
// shop close with the same weapon give 2. The trace carries the spawned object's name, hence the
// suffix.
int WeaponSwitchesTo(const ScenarioTrace& trace, const std::string& weapon) {
  int count = 0;
  for (const json& args : trace.Args("WeaponSpawner.onWeaponSwitch")) count += args[0] == weapon + "(Clone)" ? 1 : 0;
  return count;
}

// One stretch of autoplay that the tests on earned totals share: its trace, and its store,
// which each test copies before changing it.
class ScenarioShopEarned : public ::testing::Test {
 protected:
  // Runs once for the whole fixture, because the 28800 frames stand for eight minutes of play. The
  // directory must exist before the run that writes into it.
  static void SetUpTestSuite() {
    earning = new test_support::TempDir;
    run = new BinaryRun(RunGameScene(*earning / "data", kEarning));
  }
  // The fixture owns both objects through raw pointers, and they are freed once, after its last
  // test.
  static void TearDownTestSuite() {
    delete run;
    delete earning;
  }
  // Gives a test its own copy of the earned store, so that a purchase in one test can't change the
  // totals another one reads.
  static std::filesystem::path CopyOfTheStore(const test_support::TempDir& dir) {
    std::filesystem::copy(*earning / "data", dir / "data", std::filesystem::copy_options::recursive);
    return dir / "data";
  }
  static inline test_support::TempDir* earning = nullptr;
  static inline BinaryRun* run = nullptr;
};

TEST_F(ScenarioShopEarned, AWeaponBoughtWithEarnedGemsIsSwungAndStaysEquipped) {
  test_support::TempDir dir;
  CopyOfTheStore(dir);
  const json earned = DumpPrefs(dir / "data");
  // A missing gems key reads as 0 and stops the test at the next check. Katana must be absent too,
  // or the purchase below would prove nothing.
  const int gems = earned.value("gems", 0);
  ASSERT_GE(gems, 50) << earned.dump();
  ASSERT_FALSE(earned.contains("katana"));

  const BinaryRun visit = RunGameScene(
      dir / "data", BinaryRunOptions().Frames(60 * 8).Script(ShopVisit("at 1.5 click Tile_katana\n"
                                                                       "at 2.0 click PurchaseButton\n",
                                                                       2.0)));
  // Comparing the whole list also shows that the gems were charged exactly once.
  EXPECT_EQ(visit.trace.Args("ShopPurchaseButton.onUpdateGems"), (std::vector<json>{json::array({50, false})}));
  EXPECT_EQ(WeaponSwitchesTo(visit.trace, "katana"), 1) << "the shop's close equips it";
  const json after = DumpPrefs(dir / "data");
  // The default of -1 can't equal the expected balance, which is at least 0, so a lost key fails
  // here.
  EXPECT_EQ(after.value("gems", -1), gems - 50);
  EXPECT_EQ(after.value("katana", 0), 1);
  EXPECT_EQ(after.value("current_weapon", ""), "katana");

  // The next start spawns it, and the next run swings it.
  const BinaryRun next = RunGameScene(dir / "data", BinaryRunOptions().Frames(60 * 4).Script("at 1.0 click PlayButton\n"));
  // Calling front() on an empty list is undefined, so this has to be a fatal check.
  ASSERT_FALSE(next.trace.Args("WeaponSpawner.onWeaponSwitch").empty());
  // The first switch of this start comes from the store alone, as no shop was opened; the absence
  // of a purchase below confirms it.
  EXPECT_EQ(next.trace.Args("WeaponSpawner.onWeaponSwitch").front()[0], "katana(Clone)");
  EXPECT_EQ(next.trace.Count("Weapon.onAttack"), 1u);
  EXPECT_EQ(next.trace.Count("ShopPurchaseButton.onPurchase"), 0u);
}

// The data directory is new, so there are no gems at all. One setPrice shows that the tile was
// chosen and its price offered; the press on that price then leads to no purchase.
TEST(ScenarioShop, WithTooFewGemsATapOnThePriceDoesNothing) {
  test_support::TempDir dir;
  const BinaryRun visit = RunGameScene(
      dir / "data", BinaryRunOptions().Frames(60 * 6).Script(ShopVisit("at 1.5 click Tile_katana\n"
                                                                       "at 2.0 click PurchaseButton\n",
                                                                       2.0)));
  EXPECT_EQ(visit.trace.Count("ShopElement.setPrice"), 1u);
  EXPECT_EQ(visit.trace.Count("ShopPurchaseButton.onPurchase"), 0u);
  EXPECT_EQ(WeaponSwitchesTo(visit.trace, "sword"), 2) << "the start and the close keep the first weapon";
  const json after = DumpPrefs(dir / "data");
  // The keys must be absent, not merely zero: the refused purchase writes neither the weapon nor a
  // gem balance.
  EXPECT_FALSE(after.contains("katana")) << after.dump();
  EXPECT_FALSE(after.contains("gems")) << after.dump();
}

// The shop opens on its first page whatever page it was closed on, and with nothing on offer:
// its pages and tiles are pressed there, and the purchase button is gone until a tile is chosen.
TEST(ScenarioShop, ReopenedItShowsItsFirstPageAndNoOfferLeftFromBefore) {
  // Leaves the shop on the videos page with tuna on offer, then opens it again, so both a stale
  // page and a stale offer would show.
  const std::string leftOnTheVideos = "at 1.0 click ShopButton\nat 1.5 click ShopDot2\nat 2.0 click Tile_tuna\n"
                                      "at 2.5 click ShopCloseButton\nat 3.0 click ShopButton\n";
  test_support::TempDir dir;
  // A refused click ends the game, so the page and the offer are checked in two runs, each with
  // its own data.
  const BinaryRun firstPage = RunGameScene(
      dir / "first", BinaryRunOptions().Frames(60 * 5).Script(leftOnTheVideos + "at 3.5 click Tile_katana\nat 4.0 quit\n"));
  ASSERT_FALSE(firstPage.trace.Args("ShopElement.setPrice").empty());
  // The last price set must be katana's, since the tuna tile set one earlier. Katana is on the
  // first page, so its press also shows which page is open.
  EXPECT_EQ(firstPage.trace.Args("ShopElement.setPrice").back(), json::array({false, 50, "gems", "Tile_katana"}));

  // The script has no quit line, because the refused click is what ends this run, with status 2.
  const BinaryRun noOffer = RunGameScene(dir / "offer", BinaryRunOptions().Frames(60 * 5).ExitStatus(2).Script(
                                                            leftOnTheVideos + "at 3.5 click PurchaseButton\n"));
  EXPECT_NE(noOffer.process.err.find("click PurchaseButton"), std::string::npos) << noOffer.process.err;
  EXPECT_EQ(noOffer.trace.Count("ad.show"), 0u);
}

TEST(ScenarioShop, AVideoWeaponCountsItsVideosAcrossARestart) {
  test_support::TempDir dir;
  // Tuna takes two videos: one watched, the second closed early, then the game stops.
  const std::string pick = "at 1.5 click ShopDot2\nat 2.0 click Tile_tuna\n";
  // The first video is closed 5.5 seconds after the press and earns its reward, the second after
  // one second and earns none. The shop closes at 15.0 and the game quits at 16.0, within the 20
  // seconds of frames.
  const BinaryRun first = RunGameScene(
      dir / "data", BinaryRunOptions().Frames(60 * 20).Script(ShopVisit(pick +
                                                                        "at 3.0 click PurchaseButton\n"
                                                                        "at 8.5 click AdCloseButton\n"
                                                                        "at 11.0 click PurchaseButton\n"
                                                                        "at 12.0 click AdCloseButton\n",
                                                                        14.0)));
  EXPECT_EQ(first.trace.Count("ad.rewarded"), 1u);
  // The stored number sits one above the videos still to watch: 2 means one is left, and 1,
  // reached in the second run, means the weapon is owned.
  EXPECT_EQ(DumpPrefs(dir / "data").value("tuna", 0), 2) << "one video left";

  const BinaryRun second = RunGameScene(
      dir / "data", BinaryRunOptions().Frames(60 * 12).Script(ShopVisit(pick +
                                                                        "at 3.0 click PurchaseButton\n"
                                                                        "at 8.5 click AdCloseButton\n",
                                                                        9.0)));
  // One more video completes the count begun before the restart, and only then is the purchase
  // reported.
  EXPECT_EQ(second.trace.Args("ShopPurchaseButton.onPurchase"), (std::vector<json>{json::array({"videos"})}));
  EXPECT_EQ(WeaponSwitchesTo(second.trace, "tuna"), 1);
  const json after = DumpPrefs(dir / "data");
  EXPECT_EQ(after.value("tuna", 0), 1);
  EXPECT_EQ(after.value("current_weapon", ""), "tuna");
}

// The tile is chosen once and its offer stays up for all three presses. The videos are closed
// after 5.5, 1 and 5.5 seconds, so the middle one earns nothing.
TEST(ScenarioShop, FreeGemsComeOncePerWatchedVideoAndNotForOneClosedEarly) {
  test_support::TempDir dir;
  const BinaryRun visit = RunGameScene(
      dir / "data", BinaryRunOptions().Frames(60 * 26).Script(ShopVisit("at 1.5 click FreeGemsTile\n"
                                                                       "at 3.0 click PurchaseButton\n"
                                                                       "at 8.5 click AdCloseButton\n"
                                                                       "at 11.0 click PurchaseButton\n"
                                                                       "at 12.0 click AdCloseButton\n"
                                                                       "at 15.0 click PurchaseButton\n"
                                                                       "at 20.5 click AdCloseButton\n",
                                                                       21.0)));
  EXPECT_EQ(visit.trace.Count("ad.rewarded"), 2u);
  // A dismissal is traced for each closed video, rewarded or not, which is why this count is one
  // higher.
  EXPECT_EQ(visit.trace.Count("ad.dismissed"), 3u);
  EXPECT_EQ(visit.trace.Args("ShopPurchaseButton.onPurchase"),
            (std::vector<json>{json::array({"free"}), json::array({"free"})}));
  // Two rewards of 100 gems each, on a store that started without any.
  EXPECT_EQ(DumpPrefs(dir / "data").value("gems", 0), 200);
}

// On a new store, choosing a pack weapon's tile is enough: closing the shop equips it with no
// purchase in between.
TEST(ScenarioShop, APackWeaponIsEquippedOnClose) {
  test_support::TempDir dir;
  const BinaryRun visit = RunGameScene(
      dir / "data",
      BinaryRunOptions().Frames(60 * 6).Script(ShopVisit("at 1.5 click ShopDot3\nat 2.0 click Tile_lollipop\n", 2.0)));
  EXPECT_EQ(visit.trace.Count("ShopPurchaseButton.onPurchase"), 0u);
  EXPECT_EQ(WeaponSwitchesTo(visit.trace, "lollipop"), 1);
  EXPECT_EQ(DumpPrefs(dir / "data").value("current_weapon", ""), "lollipop");
}

TEST_F(ScenarioShopEarned, KillMilestonesPassedInPlayAreStoredAndEquippedFromTheirWindow) {
  const std::vector<json> unlocks = run->trace.Args("UnlockerKills.onUnlock");
  // The trident and the spear checked below need two unlocks.
  ASSERT_GE(unlocks.size(), 2u);
  // The autoplayer takes each new weapon from the window, as a player pressing Equip would.
  EXPECT_EQ(run->trace.Count("UnlockerKills.onEquip"), unlocks.size());
  // Reads the shared store in place, without a copy, as nothing here changes it.
  const json stored = DumpPrefs(*earning / "data");
  // The stored number runs one ahead of the unlocks: after two of them it is 3.
  EXPECT_EQ(stored.value("to_unlock", 0), static_cast<int>(unlocks.size()) + 1);
  EXPECT_EQ(stored.value("trident", 0), 1);
  EXPECT_EQ(stored.value("spear", 0), 1);
  // Every weapon unlocked was first reached by the stored kill total.
  EXPECT_GE(stored.value("kills", 0), 100);
}

// A tile can be pressed only on the page shown, so each press tells where the glide ended.
TEST(ScenarioShop, DraggedPagesGlideToWholePagesTurningOnlyPastAFifth) {
  test_support::TempDir dir;
  // The first drag moves 300 pixels left and turns to the trident's page. The second moves only
  // 100, so the page glides back and the trident can be pressed again. The third moves 600 right
  // and returns to katana's page. Each press comes at least 0.7 seconds after its drag ends,
  // leaving time for the glide.
  const BinaryRun visit = RunGameScene(
      dir / "data", BinaryRunOptions().Frames(60 * 7).Script(ShopVisit("at 1.5 drag 800 1000 500 1000 0.3\n"
                                                                       "at 2.5 click Tile_trident\n"
                                                                       "at 3.0 drag 800 1000 700 1000 0.2\n"
                                                                       "at 4.0 click Tile_trident\n"
                                                                       "at 4.5 drag 300 1000 900 1000 0.3\n"
                                                                       "at 5.5 click Tile_katana\n",
                                                                       5.0)));
  // The short drag counts as a drag too, although it turns no page; three prices set mean that all
  // three tiles took their press.
  EXPECT_EQ(visit.trace.Count("OnScroll.onBeginDrag"), 3u);
  EXPECT_EQ(visit.trace.Count("ShopElement.setPrice"), 3u);
}

TEST(ScenarioShop, AScriptedVisitGivesTheSameTraceTwiceAndStoresOnlyTheShopsKeys) {
  test_support::TempDir dir;
  const std::string script = ShopVisit(
      "at 1.5 click Tile_katana\nat 2.0 click ShopDot1\nat 2.5 click Tile_trident\n"
      "at 3.0 click ShopDot3\nat 3.5 click Tile_ice_pop\nat 4.0 click ShopDot0\n",
      4.0);
  // Each run gets its own new directory, so the second can't start from what the first stored.
  const BinaryRun a = RunGameScene(dir / "a", BinaryRunOptions().Frames(60 * 8).Script(script));
  const BinaryRun b = RunGameScene(dir / "b", BinaryRunOptions().Frames(60 * 8).Script(script));
  // The trace files lie beside the data directories and are compared as whole text, so even a
  // difference in formatting or order fails.
  EXPECT_EQ(test_support::ReadFile(dir / "a.trace.jsonl"), test_support::ReadFile(dir / "b.trace.jsonl"));
  const json stored = DumpPrefs(dir / "a");
  // Only one pack tile is pressed, yet all nine pack weapons are stored as owned.
  for (const char* pack : {"chef_knife", "frying_pan", "giant_fork", "flamberge", "crystal_blade", "dragon_fang",
                           "candy_cane", "lollipop", "ice_pop"})
    EXPECT_EQ(stored.value(pack, 0), 1) << pack;
  // The last pack weapon chosen stays current, even though the visit ends on the first page.
  EXPECT_EQ(stored.value("current_weapon", ""), "ice_pop");
  // The katana and trident tiles were pressed but not obtained, and looking at them leaves no key
  // behind.
  EXPECT_FALSE(stored.contains("katana"));
  EXPECT_FALSE(stored.contains("trident"));
  EXPECT_FALSE(stored.contains("to_unlock"));
}

}  // namespace
}  // namespace scenario
