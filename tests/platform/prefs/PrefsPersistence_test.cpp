/*
 * Checks that what Save reports as stored outlives the process, and that unsaved or failed work
 * leaves the file as it was. Child processes write to a temporary directory and end without
 * running destructors, and the parent waits for them before it opens the same directory. The tests
 * within one process use a second SQLite connection to hold the write lock, to notice commits, or
 * to plant a trigger that makes a save fail.
 */
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/prefs/PrefsDatabase.h"
#include "platform/prefs/PrefsTestSupport.h"
#include "support/CaseNames.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using platform::PrefsDatabase;
using prefs_test::RunInChild;
using prefs_test::TempDir;

// Each case is a second process working on the data dir, ended by _exit or SIGKILL, after
// which the test process opens the same dir and finds exactly `expected`.
struct ChildCase {
  const char* what;
  // A plain function pointer, so the lambdas in the table can't capture; the directory is all they
  // are given.
  void (*child)(const fs::path& dir);
  bool killed;
  // Parsed before it is compared, so spacing and key order in this text don't matter.
  const char* expected;
};

// A database also saves as it closes; _exit skips the destructor, so the file holds just what this
// Save wrote. The exit status carries the result to the parent.
void SaveAndExit(PrefsDatabase& db) { _exit(db.Save() ? 0 : 1); }

void SetRunTotals(PrefsDatabase& db) {
  db.SetInt("kills", 42);
  db.SetFloat("volume", 0.1f);
  db.SetString("current_weapon", "Katana");
}

const ChildCase kChildCases[] = {
    {"saved_then_exited",
     [](const fs::path& dir) {
       auto db = PrefsDatabase::Open(dir);
       SetRunTotals(*db);
       SaveAndExit(*db);
     },
     false, R"({"current_weapon":"Katana","kills":42,"volume":0.1})"},
    {"killed_right_after_save",
     [](const fs::path& dir) {
       auto db = PrefsDatabase::Open(dir);
       SetRunTotals(*db);
       // SIGKILL can't be caught, so nothing gets to run after the Save. If the Save fails, the
       // child exits normally instead, which the parent rejects because it expects the signal.
       if (db->Save()) raise(SIGKILL);
       _exit(1);
     },
     true, R"({"current_weapon":"Katana","kills":42,"volume":0.1})"},
    {"killed_before_the_second_save",
     [](const fs::path& dir) {
       auto db = PrefsDatabase::Open(dir);
       db->SetInt("kills", 1);
       if (!db->Save()) _exit(1);
       // An overwrite, a new key and a deletion, all unsaved: none may reach the file, which keeps
       // kills at 1.
       db->SetInt("kills", 2);
       db->SetInt("gems", 5);
       db->DeleteKey("kills");
       raise(SIGKILL);
     },
     true, R"({"kills":1})"},
    {"deleted_key_stays_deleted",
     [](const fs::path& dir) {
       auto db = PrefsDatabase::Open(dir);
       db->SetInt("kills", 1);
       db->SetInt("gems", 2);
       if (!db->Save()) _exit(1);
       // The row is already in the file by now, so the second save has to remove it there, not
       // just leave it out.
       db->DeleteKey("kills");
       SaveAndExit(*db);
     },
     false, R"({"gems":2})"},
    {"delete_all_then_a_new_key",
     [](const fs::path& dir) {
       auto db = PrefsDatabase::Open(dir);
       db->SetInt("kills", 1);
       db->SetInt("gems", 2);
       if (!db->Save()) _exit(1);
       // The clear and the new key go into one save. Clearing must come first, or it would take
       // tutorial_passed with it.
       db->DeleteAll();
       db->SetInt("tutorial_passed", 1);
       SaveAndExit(*db);
     },
     false, R"({"tutorial_passed":1})"},
    {"retyped_key",
     [](const fs::path& dir) {
       auto db = PrefsDatabase::Open(dir);
       db->SetInt("current_weapon", 1);
       if (!db->Save()) _exit(1);
       db->SetString("current_weapon", "Axe");
       SaveAndExit(*db);
     },
     false, R"({"current_weapon":"Axe"})"},
};

class PrefsAcrossProcesses : public ::testing::TestWithParam<ChildCase> {};

TEST_P(PrefsAcrossProcesses, TheNextOpenSeesExactlyTheSavedState) {
  const ChildCase& c = GetParam();
  TempDir dir;
  const int status = RunInChild([&] { c.child(dir.path()); });
  if (c.killed) {
    // Stops here if the child ended some other way, such as the 99 of a body that returned, since
    // the file would then prove nothing.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
  } else {
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  }
  // The numbers compare as doubles, so volume must come out as 0.1 and not as 0.1f widened to
  // 0.10000000149.
  EXPECT_EQ(PrefsDatabase::Open(dir.path())->ToJson(), json::parse(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Prefs, PrefsAcrossProcesses, ::testing::ValuesIn(kChildCases), test_support::CaseName());

// Comparing bits tells -0.0f from 0.0f, which == takes for equal.
uint32_t Bits(float value) { return std::bit_cast<uint32_t>(value); }

TEST(PrefsPersistence, EveryTypeRoundTripsExactlyThroughAnotherProcess) {
  TempDir dir;
  using Floats = std::numeric_limits<float>;
  const std::vector<float> floats{0.1f, -0.0f, Floats::denorm_min(), Floats::max(), -Floats::infinity()};
  // The explicit length 10 counts the NUL: 3 + 1 + 6. Built from the literal alone, the string
  // would end at "nul".
  const std::vector<std::string> strings{"", "Ёжик 🌶", std::string("nul\0inside", 10), std::string(10000, 'x')};
  const int status = RunInChild([&] {
    auto db = PrefsDatabase::Open(dir.path());
    db->SetInt("min", std::numeric_limits<int>::min());
    db->SetInt("max", std::numeric_limits<int>::max());
    for (size_t i = 0; i < floats.size(); ++i) db->SetFloat("f" + std::to_string(i), floats[i]);
    // Kept out of the list because it is checked with isnan and not by its bits. SQLite turns a
    // NaN bound as a double into NULL, so it can't be stored like the other floats.
    db->SetFloat("nan", Floats::quiet_NaN());
    for (size_t i = 0; i < strings.size(); ++i) db->SetString("s" + std::to_string(i), strings[i]);
    _exit(db->Save() ? 0 : 1);
  });
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;

  auto db = PrefsDatabase::Open(dir.path());
  EXPECT_EQ(db->GetInt("min"), std::numeric_limits<int>::min());
  EXPECT_EQ(db->GetInt("max"), std::numeric_limits<int>::max());
  EXPECT_EQ(db->GetFloat("max", -1.0f), -1.0f) << "an integer stays an integer";
  for (size_t i = 0; i < floats.size(); ++i) {
    EXPECT_EQ(Bits(db->GetFloat("f" + std::to_string(i))), Bits(floats[i])) << floats[i];
    EXPECT_EQ(db->GetInt("f" + std::to_string(i), -1), -1) << "a float stays a float";
  }
  EXPECT_TRUE(std::isnan(db->GetFloat("nan")));
  for (size_t i = 0; i < strings.size(); ++i) EXPECT_EQ(db->GetString("s" + std::to_string(i)), strings[i]);
}

TEST(PrefsPersistence, KeysAreStoredVerbatimNeverAsSql) {
  TempDir dir;
  const std::vector<std::string> keys{"it's", "say \"hi\"", "a;b", "x'); DROP TABLE prefs; --",
                                      "",     "ключ 🔑",    "?1",  std::string("nul\0key", 7)};
  {
    auto db = PrefsDatabase::Open(dir.path());
    // Each key is its own value, so rows that got mixed up would show.
    for (const std::string& key : keys) db->SetString(key, key);
    ASSERT_TRUE(db->Save());
  }
  auto db = PrefsDatabase::Open(dir.path());
  // The count catches keys that were merged or cut short, for example at the NUL.
  EXPECT_EQ(db->ToJson().size(), keys.size());
  // The fallback matters for the empty key: its value "" would look the same as the default for a
  // missing one.
  for (const std::string& key : keys) EXPECT_EQ(db->GetString(key, "missing"), key);
}

// A second connection to the store, as another writer would have.
class OtherConnection {
 public:
  explicit OtherConnection(const fs::path& file) { sqlite3_open(file.c_str(), &_db); }
  ~OtherConnection() { sqlite3_close(_db); }
  bool Run(const char* sql) { return sqlite3_exec(_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
  // Changes whenever another connection has committed something.
  int DataVersion() {
    // SQLite's number has a meaning only against an earlier one from the same connection, so a
    // test must keep one OtherConnection for both readings. -1 means that no row came back.
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(_db, "PRAGMA data_version", -1, &statement, nullptr);
    const int version = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
    // sqlite3_close refuses to close a connection that still has an unfinalized statement.
    sqlite3_finalize(statement);
    return version;
  }

 private:
  sqlite3* _db = nullptr;
};

TEST(PrefsPersistence, SavingWithNothingChangedDoesNotTouchTheFile) {
  TempDir dir;
  auto db = PrefsDatabase::Open(dir.path());
  db->SetInt("kills", 1);
  db->SetString("current_weapon", "Katana");
  ASSERT_TRUE(db->Save());

  OtherConnection other(db->FilePath());
  const int before = other.DataVersion();
  // While another writer holds the file, any attempt to write would fail.
  ASSERT_TRUE(other.Run("BEGIN IMMEDIATE"));
  EXPECT_TRUE(db->Save());
  db->SetInt("kills", 1);  // the same values again are no change
  db->SetString("current_weapon", "Katana");
  db->DeleteKey("never_there");
  EXPECT_TRUE(db->Save());
  // The lock has to go before the real save below. This transaction wrote nothing, so the version
  // must still be the same.
  ASSERT_TRUE(other.Run("COMMIT"));
  EXPECT_EQ(other.DataVersion(), before);

  db->SetInt("kills", 2);
  EXPECT_TRUE(db->Save());
  EXPECT_NE(other.DataVersion(), before) << "the other connection must see a real save";
}

TEST(PrefsPersistence, AFailedSaveWritesNoneOfItAndKeepsTheChangesForTheNextSave) {
  TempDir dir;
  {
    auto db = PrefsDatabase::Open(dir.path());
    db->SetInt("a", 1);
    ASSERT_TRUE(db->Save());
  }
  const fs::path file = dir / "prefs.sqlite";
  // A stand-in for a full disk: the file refuses the row "b", the last of the batch.
  prefs_test::RunSql(file,
                     "CREATE TRIGGER refuse_b BEFORE INSERT ON prefs WHEN NEW.key = 'b' "
                     "BEGIN SELECT RAISE(ABORT, 'no room for b'); END");
  auto db = PrefsDatabase::Open(dir.path());
  // This row is written before "b" is refused. RAISE(ABORT) undoes only the statement that fired
  // the trigger, so the store must roll back the whole transaction for the file to keep 1.
  db->SetInt("a", 2);
  db->SetInt("b", 3);
  {
    prefs_test::LogCapture logs;
    EXPECT_FALSE(db->Save());
    ASSERT_EQ(logs.Logs().size(), 1u);
    EXPECT_NE(logs.Logs()[0].find("no room for b"), std::string::npos) << logs.Logs()[0];
  }
  EXPECT_EQ(PrefsDatabase::Open(dir.path())->ToJson(), json::parse(R"({"a":1})"));

  prefs_test::RunSql(file, "DROP TRIGGER refuse_b");
  // Nothing is set again after the failure, so both values must come from the changes the store
  // kept.
  EXPECT_TRUE(db->Save());
  EXPECT_EQ(PrefsDatabase::Open(dir.path())->ToJson(), json::parse(R"({"a":2,"b":3})"));
}

}  // namespace
