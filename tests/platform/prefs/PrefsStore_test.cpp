/*
 * Runs the static PrefsStore calls with no database installed, where they work in memory, and with
 * one installed, where they reach its file. What is installed is shared by the whole process, so
 * both tests first assert that nothing is, then clear the memory left by earlier tests.
 */
#include "platform/prefs/PrefsStore.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/prefs/PrefsDatabase.h"
#include "platform/prefs/PrefsTestSupport.h"

namespace {

using nlohmann::json;
using platform::PrefsDatabase;
using platform::PrefsStore;

TEST(PrefsStore, WorksInMemoryWithNothingInstalledAndTracesEachSave) {
  ASSERT_EQ(PrefsStore::CurrentOrNull(), nullptr);
  PrefsStore::DeleteAll();
  EXPECT_EQ(PrefsStore::GetInt("kills"), 0);
  EXPECT_EQ(PrefsStore::GetFloat("volume"), 0.0f);
  EXPECT_EQ(PrefsStore::GetString("current_weapon"), "");
  PrefsStore::SetInt("kills", 4);
  PrefsStore::SetFloat("volume", 0.5f);
  PrefsStore::SetString("current_weapon", "Axe");
  EXPECT_EQ(PrefsStore::GetInt("kills"), 4);
  EXPECT_EQ(PrefsStore::GetFloat("volume"), 0.5f);
  EXPECT_EQ(PrefsStore::GetString("current_weapon", "none"), "Axe");
  PrefsStore::DeleteKey("kills");
  EXPECT_FALSE(PrefsStore::HasKey("kills"));

  // Starts after the setters, so the single line expected must come from Save.
  prefs_test::LogCapture trace;
  EXPECT_TRUE(PrefsStore::Save());
  ASSERT_EQ(trace.Lines().size(), 1u);
  const json line = json::parse(trace.Lines()[0]);
  EXPECT_EQ(line["kind"], "platform");
  EXPECT_EQ(line["name"], "prefs save");
  EXPECT_EQ(line["args"], json::array());
  PrefsStore::DeleteAll();
}

// On purpose: this test is about installing the store itself, which the runtime does for the game:
// a database it was not told of going must not leave the calls reaching it.
TEST(PrefsStore, CallsReachTheInstalledDatabaseUntilItGoes) {
  prefs_test::TempDir dir;
  ASSERT_EQ(PrefsStore::CurrentOrNull(), nullptr);
  PrefsStore::DeleteAll();
  {
    auto db = PrefsDatabase::Open(dir.path());
    PrefsStore::Install(db.get());
    EXPECT_EQ(PrefsStore::CurrentOrNull(), db.get());
    PrefsStore::SetString("current_weapon", "Katana");
    EXPECT_TRUE(PrefsStore::Save());
  }
  EXPECT_EQ(PrefsStore::CurrentOrNull(), nullptr) << "a destroyed database must not stay installed";
  // The calls are back on the memory store, which was cleared above and didn't get the key while
  // the database was installed.
  EXPECT_FALSE(PrefsStore::HasKey("current_weapon"));
  // The value did go to the file, so the calls reached the database.
  EXPECT_EQ(PrefsDatabase::Open(dir.path())->GetString("current_weapon"), "Katana");
}

}  // namespace
