/*
 * Gives Open stores it can't use and checks that it moves them to numbered .broken- files, byte
 * for byte, and starts an empty store in their place. Each kind of damage is made twice in one
 * directory, so the second round must take the next number. The makers replace the store file on
 * disk, so no database may be open on it while they run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/prefs/PrefsDatabase.h"
#include "platform/prefs/PrefsTestSupport.h"
#include "support/CaseNames.h"

namespace {

namespace fs = std::filesystem;
using platform::PrefsDatabase;
using prefs_test::ReadBytes;
using prefs_test::TempDir;
using prefs_test::WriteBytes;

// Each case leaves an unusable store at `file`, replacing whatever was there.
struct BrokenCase {
  const char* what;
  void (*make)(const fs::path& file);
};

// Page 2 holds the prefs rows, page 3 the index of their keys.
void DamageAValidStore(const fs::path& file, size_t page) {
  fs::remove(file);
  {
    // Closed at the end of this scope, before the bytes are read and overwritten.
    auto db = PrefsDatabase::Open(file.parent_path());
    for (int i = 0; i < 50; ++i) db->SetString("weapon" + std::to_string(i), "unlocked");
    ASSERT_TRUE(db->Save());
  }
  // SQLite's default page size; with another one the damage would land on other pages.
  constexpr size_t kPageSize = 4096;
  std::string bytes = ReadBytes(file);
  ASSERT_GE(bytes.size(), page * kPageSize);
  // Pages count from 1, so page 2 is bytes 4096 to 8191. Page 1, with the header and the schema,
  // stays whole, so the file still looks like a proper store.
  std::fill(bytes.begin() + (page - 1) * kPageSize, bytes.begin() + page * kPageSize, '\xAB');
  WriteBytes(file, bytes);
}

const BrokenCase kBrokenCases[] = {
    {"garbage", [](const fs::path& file) { WriteBytes(file, std::string("not a database\n\x01\x02\x03", 18)); }},
    {"another_table",
     [](const fs::path& file) {
       // In the second round a healthy store lies here, and the SQL would just add a table to it.
       fs::remove(file);
       prefs_test::RunSql(file, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('x', 1)");
     }},
    {"prefs_table_of_other_columns",
     [](const fs::path& file) {
       fs::remove(file);
       prefs_test::RunSql(file, "CREATE TABLE prefs(name TEXT PRIMARY KEY, data BLOB); INSERT INTO prefs VALUES('k', 1)");
     }},
    {"damaged_rows", [](const fs::path& file) { DamageAValidStore(file, 2); }},
    // Loading never reads the key index, but every later save needs it.
    {"damaged_key_index", [](const fs::path& file) { DamageAValidStore(file, 3); }},
};

class PrefsRecovery : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(PrefsRecovery, MovesEachBrokenStoreAsideUntouchedAndStartsEmpty) {
  TempDir dir;
  const fs::path file = dir / "prefs.sqlite";
  std::vector<std::string> originals;
  for (int n = 1; n <= 2; ++n) {
    GetParam().make(file);
    // Read before Open gets to the file, as the reference for the comparison at the end.
    originals.push_back(ReadBytes(file));
    const fs::path aside = dir / ("prefs.sqlite.broken-" + std::to_string(n));
    prefs_test::LogCapture logs;
    {
      auto db = PrefsDatabase::Open(dir.path());
      EXPECT_EQ(db->FilePath(), file) << "a fresh store on disk, not memory";
      EXPECT_EQ(db->ToJson().dump(), "{}");
      db->SetInt("launch", n);
      EXPECT_TRUE(db->Save());
    }
    ASSERT_EQ(logs.Logs().size(), 1u);
    EXPECT_NE(logs.Logs()[0].find(aside.string()), std::string::npos) << logs.Logs()[0];
  }
  // Compared after both rounds, so a second move that overwrote broken-1 would show.
  for (size_t i = 0; i < originals.size(); ++i) {
    EXPECT_EQ(ReadBytes(dir / ("prefs.sqlite.broken-" + std::to_string(i + 1))), originals[i]) << "broken-" << i + 1;
  }
  // Destroying a capture clears the trace sink, so two must not overlap; those of the loop are
  // gone by now.
  prefs_test::LogCapture logs;
  EXPECT_EQ(PrefsDatabase::Open(dir.path())->GetInt("launch"), 2);
  EXPECT_TRUE(logs.Logs().empty());
}

INSTANTIATE_TEST_SUITE_P(Prefs, PrefsRecovery, ::testing::ValuesIn(kBrokenCases), test_support::CaseName());

TEST(PrefsRecovery, SidecarsGoWithTheStoreToTheFirstFreeNumber) {
  TempDir dir;
  // Only a sidecar has the number 1, yet that makes it taken: a store moved to broken-1 would end
  // up beside a foreign -wal.
  WriteBytes(dir / "prefs.sqlite.broken-1-wal", "left from an older accident");
  WriteBytes(dir / "prefs.sqlite", "garbage");
  WriteBytes(dir / "prefs.sqlite-journal", "journal bytes");
  WriteBytes(dir / "prefs.sqlite-wal", "wal bytes");
  {
    prefs_test::LogCapture logs;
    EXPECT_EQ(PrefsDatabase::Open(dir.path())->ToJson().dump(), "{}");
  }
  EXPECT_EQ(ReadBytes(dir / "prefs.sqlite.broken-2"), "garbage");
  EXPECT_EQ(ReadBytes(dir / "prefs.sqlite.broken-2-journal"), "journal bytes");
  EXPECT_EQ(ReadBytes(dir / "prefs.sqlite.broken-2-wal"), "wal bytes");
  EXPECT_EQ(ReadBytes(dir / "prefs.sqlite.broken-1-wal"), "left from an older accident");
  EXPECT_FALSE(fs::exists(dir / "prefs.sqlite.broken-1"));
  // Left under its old name, it would lie beside the new store as if it belonged to it.
  EXPECT_FALSE(fs::exists(dir / "prefs.sqlite-wal"));
}

}  // namespace
