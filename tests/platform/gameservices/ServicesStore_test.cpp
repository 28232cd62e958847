/*
 * Checks that what ServicesStore reports as written survives the end of its process, a kill during
 * writing, and a file it cannot use. Each test writes to a temporary directory and looks at what
 * is there afterwards; in the first two the writer is a forked child. A file that is not a valid
 * store is renamed to services.sqlite.broken-1 and an empty store takes its place.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "platform/gameservices/ServicesStore.h"
#include "support/Process.h"

namespace {

namespace fs = std::filesystem;
using platform::ServicesStore;

TEST(ServicesStore, EverythingWrittenIsThereForTheNextProcess) {
  test_support::TempDir dir;
  // The writer is another process, so the parent can learn of its data only through the files in
  // dir.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    platform::SetLogToStderr(false);
    auto store = ServicesStore::Open(dir.path());
    // The && chain stops at the first write that fails, so the exit status alone tells the parent
    // whether all of them worked. AnswerReview needs the id that RecordReviewShown returns, so
    // that call is nested inside it.
    const bool ok = store->EnsureProfile("Player", 5) && store->UnlockAchievement("a", 10) &&
                    store->UnlockAchievement("a", 20) && store->IncrementAchievement("b", 3) &&
                    store->IncrementEvent("kills", 7) && store->IncrementEvent("kills", 4294967295u) &&
                    store->PostScore("board", 12, 30) && store->PostScore("board", 9, 31) &&
                    store->AnswerReview(store->RecordReviewShown(40), ServicesStore::ReviewAnswer::Star4) &&
                    store->RecordReviewShown(50) > 0;
    // Leaves without running destructors or the exit handlers inherited from the parent. The store
    // is therefore not closed in an orderly way, and its writes must already be in the file.
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  auto store = ServicesStore::Open(dir.path());
  EXPECT_EQ(store->ProfileCreated("Player"), 5);
  const auto achievements = store->Achievements();
  EXPECT_EQ(achievements.at("a").unlockedAt, 10);  // the first unlock's date stays
  EXPECT_EQ(achievements.at("b").steps, 3);
  EXPECT_FALSE(achievements.at("b").unlockedAt);
  // The second increment is the largest 32-bit unsigned value, so the sum, 4294967302, fits only
  // if the count is kept in a wider type.
  EXPECT_EQ(store->EventCount("kills"), 7 + 4294967295LL);
  const auto scores = store->Scores("board");
  ASSERT_EQ(scores.size(), 2u);
  EXPECT_EQ(scores[0].score, 12);
  EXPECT_EQ(scores[1].postedAt, 31);
  ASSERT_EQ(store->Reviews().size(), 2u);
  EXPECT_EQ(store->Reviews()[0].answer, ServicesStore::ReviewAnswer::Star4);
  EXPECT_EQ(store->Reviews()[1].answer, ServicesStore::ReviewAnswer::NotNow);  // shown, never answered
}

// A child posts scores as fast as it can and says after each one that it was stored; it is
// killed in the middle of that. Every score it reported as stored is there, the file opens as
// it is (nothing moved aside), and at most the one write in flight is missing.
TEST(ServicesStore, AKillDuringAWriteLosesNothingThatWasReportedAsWritten) {
  test_support::TempDir dir;
  // The rounds share one directory, so the later ones open a file that an earlier kill left
  // behind.
  for (int round = 0; round < 3; ++round) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeEnds[0]);
      platform::SetLogToStderr(false);
      auto store = ServicesStore::Open(dir.path());
      for (int i = 0;; ++i) {
        // The round is coded into the score: 200005 is the sixth score of round 2. The byte below
        // is sent only after PostScore has returned true.
        if (!store->PostScore("board", round * 100000 + i, i)) _exit(1);
        if (write(pipeEnds[1], "x", 1) != 1) _exit(1);
      }
    }
    // The parent must drop its own copy of the write end, or read would never see the end of the
    // pipe once the child is dead.
    close(pipeEnds[1]);
    // The kill comes after 40, 57 or 74 reported scores depending on the round, so it does not
    // strike at the same count each time.
    int reported = 0;
    char byte;
    while (reported < 40 + round * 17 && read(pipeEnds[0], &byte, 1) == 1) ++reported;
    kill(child, SIGKILL);
    int status = 0;
    // Waiting first means that no more bytes can arrive, so the loop below drains what is left and
    // ends.
    waitpid(child, &status, 0);
    while (read(pipeEnds[0], &byte, 1) == 1) ++reported;  // said before the kill landed
    close(pipeEnds[0]);

    platform::SetLogToStderr(false);
    auto store = ServicesStore::Open(dir.path());
    platform::SetLogToStderr(true);
    EXPECT_EQ(store->FilePath(), dir / "services.sqlite");
    int found = 0;
    // Integer division recovers the round, and each match adds 1. This holds as long as a round
    // posts fewer than 100000 scores.
    for (const auto& score : store->Scores("board")) found += score.score / 100000 == round;
    EXPECT_GE(found, reported);
    // One more than reported is possible, because the kill can fall after a score was stored but
    // before its byte was sent.
    EXPECT_LE(found, reported + 1);
  }
  EXPECT_FALSE(fs::exists(dir / "services.sqlite.broken-1"));
}

TEST(ServicesStore, ABrokenFileIsMovedAsideKeptAndReplacedByAnEmptyStore) {
  test_support::TempDir dir;
  // Plain text in place of a database, so the file cannot be opened as SQLite.
  test_support::WriteFile(dir / "services.sqlite", "these are not the scores you are looking for");
  platform::SetLogToStderr(false);
  auto store = ServicesStore::Open(dir.path());
  platform::SetLogToStderr(true);
  EXPECT_EQ(test_support::ReadFile(dir / "services.sqlite.broken-1"), "these are not the scores you are looking for");
  EXPECT_TRUE(store->Scores("board").empty());
  EXPECT_TRUE(store->PostScore("board", 1, 1));
  // Closes the first store, so the score must be found again by a fresh one reading the file.
  store.reset();
  EXPECT_EQ(ServicesStore::Open(dir.path())->Scores("board").size(), 1u);
}

TEST(ServicesStore, AnotherSqliteFileInItsPlaceIsNotTakenForOurs) {
  test_support::TempDir dir;
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dir / "services.sqlite").c_str(), &db), SQLITE_OK);
  // A valid database that even has a table called scores, but with other columns: being readable
  // SQLite is not enough to be accepted.
  ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE scores(x)", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  platform::SetLogToStderr(false);
  auto store = ServicesStore::Open(dir.path());
  platform::SetLogToStderr(true);
  EXPECT_TRUE(fs::exists(dir / "services.sqlite.broken-1"));
  EXPECT_TRUE(store->PostScore("board", 1, 1));
}

}  // namespace
