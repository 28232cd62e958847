/*
 * Checks when a GameServicesClient reports the outcome of a write and when that write reaches the
 * ServicesStore. With Lockstep or Inline pacing a signed-in client's outcomes are held until Sync,
 * which runs the callbacks in the order of the calls. Destroying the client finishes what is still
 * pending, and a client that is not signed in reports failure at once and stores nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gameservices/GameServicesClient.h"
#include "platform/gameservices/ServicesCatalogue.h"
#include "platform/gameservices/ServicesStore.h"
#include "support/Process.h"

namespace {

using platform::GameServicesClient;
using platform::ServicesStore;

// Activate must come first: a client that was never activated stays signed out after
// LocalUserSignIn. The null argument means that no callback is wanted.
GameServicesClient& SignIn(GameServicesClient& client) {
  client.Activate();
  client.LocalUserSignIn(nullptr);
  return client;
}

// Inline (no threads) writes inside the next Sync(): outcomes come when a lockstep writer's do.
TEST(GameServicesClient, WithAWriterTheOutcomesComeAtSyncInTheOrderOfTheCalls) {
  for (const auto pacing : {GameServicesClient::Pacing::Lockstep, GameServicesClient::Pacing::Inline}) {
    SCOPED_TRACE(static_cast<int>(pacing));
    const platform::ServicesCatalogue& none = platform::ServicesCatalogue::Current();  // any identifier is taken
    // The current catalogue is shared by the process. Entries in it could make the made-up
    // identifiers below unacceptable, so the test stops here if it is not empty.
    ASSERT_TRUE(none.achievements.empty() && none.events.empty() && none.leaderboards.empty());
    auto store = ServicesStore::OpenInMemory();
    GameServicesClient client(*store, false, pacing);
    SignIn(client);
    std::vector<std::string> outcomes;
    client.ReportScore(7, "board", [&](bool ok) {
      outcomes.push_back("post " + std::to_string(ok));
      client.IncrementEvent("posts", 1);  // handed over from an outcome: written at the next Sync
    });
    client.UnlockAchievement("first", [&](bool ok) { outcomes.push_back("unlock " + std::to_string(ok)); });
    client.IncrementEvent("kills", 7);
    EXPECT_TRUE(outcomes.empty());  // nothing is reported from inside the call
    client.Sync();
    // The "kills" event was given no callback, so it leaves no outcome; std::to_string turns true
    // into "1".
    EXPECT_EQ(outcomes, (std::vector<std::string>{"post 1", "unlock 1"}));
    EXPECT_EQ(store->Scores("board").size(), 1u);
    EXPECT_EQ(store->EventCount("kills"), 7);
    client.Sync();
    // This event was asked for while the first Sync was running its callbacks, so it takes a
    // second one to see it stored.
    EXPECT_EQ(store->EventCount("posts"), 1);
  }
}

TEST(GameServicesClient, AQuitFinishesEveryWriteHandedOver) {
  for (const auto pacing : {GameServicesClient::Pacing::FreeRunning, GameServicesClient::Pacing::Inline}) {
    SCOPED_TRACE(static_cast<int>(pacing));
    test_support::TempDir dir;
    {
      auto store = ServicesStore::Open(dir.path());
      // Declared after store and therefore destroyed before it, so the writes still pending have
      // an open store to go to.
      GameServicesClient client(*store, false, pacing);
      SignIn(client);
      for (int run = 0; run < 50; ++run) client.ReportScore(run, "board", nullptr);
    }  // no Sync: the client goes with the writes in flight
    // Opened anew from the directory, so the count comes from what was written there and not from
    // the first store's memory.
    EXPECT_EQ(ServicesStore::Open(dir.path())->Scores("board").size(), 50u);
  }
}

TEST(GameServicesClient, SignedOutOrOfflineEveryReportFailsAndNothingIsStored) {
  auto store = ServicesStore::OpenInMemory();
  GameServicesClient offline(*store, true);
  SignIn(offline);
  EXPECT_FALSE(offline.IsSignedIn());
  // Starts as true, so finding false proves that the callback ran, and that it ran inside the
  // call, as there is no Sync.
  bool reported = true;
  offline.ReportScore(3, "board", [&](bool ok) { reported = ok; });
  EXPECT_FALSE(reported);
  GameServicesClient inactive(*store);  // never activated
  inactive.LocalUserSignIn(nullptr);
  EXPECT_FALSE(inactive.IsSignedIn());
  EXPECT_TRUE(store->Scores("board").empty());
}

}  // namespace
