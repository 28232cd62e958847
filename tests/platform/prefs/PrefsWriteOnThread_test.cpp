#include <gtest/gtest.h>

#include "platform/prefs/PrefsDatabase.h"
#include "platform/prefs/PrefsTestSupport.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using platform::PrefsDatabase;
using prefs_test::TempDir;

// A stand-in for a full disk: the file refuses the row "b".
void RefuseB(const fs::path& file) {
  prefs_test::RunSql(file,
                     "CREATE TRIGGER refuse_b BEFORE INSERT ON prefs WHEN NEW.key = 'b' "
                     "BEGIN SELECT RAISE(ABORT, 'no room for b'); END");
}

json Stored(const TempDir& dir) { return PrefsDatabase::Open(dir.path())->ToJson(); }

TEST(PrefsWriteOnThread, SavesReachTheFileInTheirOrderAndClosingFinishesThem) {
  TempDir dir;
  {
    auto db = PrefsDatabase::Open(dir.path());
    db->WriteOnThread();
    db->SetInt("a", 1);
    EXPECT_TRUE(db->Save());
    db->SetInt("a", 2);
    db->SetInt("b", 3);
    EXPECT_TRUE(db->Save());
    db->Sync(true);
    EXPECT_EQ(Stored(dir), json::parse(R"({"a":2,"b":3})"));
    db->DeleteKey("b");
    db->SetString("c", "x");
    EXPECT_TRUE(db->Save());  // not waited for: closing the store finishes it
  }
  EXPECT_EQ(Stored(dir), json::parse(R"({"a":2,"c":"x"})"));
}

// A write that fails on the thread is said at the frame loop's Sync, and what it held is written
// by a later save, even when saves after it went through first.
TEST(PrefsWriteOnThread, AFailedWriteIsLoggedAtTheSyncAndALaterSaveWritesItsChanges) {
  struct Case {
    const char* name;
    bool clearFirst;  // the failed save also deleted every key
    const char* expected;
  };
  const Case cases[] = {
      {"changes", false, R"({"a":2,"b":3,"c":4})"},
      {"a clear and changes", true, R"({"b":3,"c":4})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    PrefsDatabase::Open(dir.path())->SetInt("a", 1);  // saved as it closes
    RefuseB(dir / "prefs.sqlite");
    auto db = PrefsDatabase::Open(dir.path());
    db->WriteOnThread();
    prefs_test::LogCapture logs;
    if (c.clearFirst) db->DeleteAll();
    else db->SetInt("a", 2);
    db->SetInt("b", 3);
    EXPECT_TRUE(db->Save());  // handed over
    db->SetInt("c", 4);
    EXPECT_TRUE(db->Save());  // written after the failed one
    EXPECT_TRUE(logs.Logs().empty());
    db->Sync(true);
    ASSERT_EQ(logs.Logs().size(), 1u);
    EXPECT_NE(logs.Logs()[0].find("no room for b"), std::string::npos) << logs.Logs()[0];

    prefs_test::RunSql(dir / "prefs.sqlite", "DROP TRIGGER refuse_b");
    EXPECT_TRUE(db->Save());
    db->Sync(true);
    EXPECT_EQ(logs.Logs().size(), 1u);
    EXPECT_EQ(Stored(dir), json::parse(c.expected));
  }
}

}  // namespace
