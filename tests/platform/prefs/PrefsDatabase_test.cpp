/*
 * Checks the typed key-value store through its public calls: what each getter returns for a
 * missing, matching or differently typed key, how the content dumps as JSON, and where the store
 * lives on disk. The read cases come from one table and each runs on a new in-memory database, so
 * no case sees another's key. Tests that keep a database on disk in a variable declare its TempDir
 * first, so the database closes before the directory is removed.
 */
#include "platform/prefs/PrefsDatabase.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/prefs/PrefsTestSupport.h"
#include "support/CaseNames.h"

namespace {

using platform::PrefsDatabase;
using platform::PrefsValue;
using prefs_test::TempDir;

struct ReadCase {
  const char* what;
  std::optional<PrefsValue> stored;  // under "k"; nullopt: the key is missing
  // What each getter returns with its default fallback, then with the fallbacks 7, 7.5f, "seven".
  int intByDefault, intWithFallback;
  float floatByDefault, floatWithFallback;
  std::string stringByDefault, stringWithFallback;
};

class PrefsReads : public ::testing::TestWithParam<ReadCase> {};

TEST_P(PrefsReads, ReturnTheStoredValueOnlyForItsOwnType) {
  const ReadCase& c = GetParam();
  auto db = PrefsDatabase::OpenInMemory();
  if (c.stored) {
    // get_if gives null for a type the variant doesn't hold, so a case calls just the setter of
    // its own type.
    if (const int* v = std::get_if<int>(&*c.stored)) db->SetInt("k", *v);
    if (const float* v = std::get_if<float>(&*c.stored)) db->SetFloat("k", *v);
    if (const std::string* v = std::get_if<std::string>(&*c.stored)) db->SetString("k", *v);
  }
  EXPECT_EQ(db->HasKey("k"), c.stored.has_value());
  EXPECT_EQ(db->GetInt("k"), c.intByDefault);
  EXPECT_EQ(db->GetInt("k", 7), c.intWithFallback);
  // Exact comparison is fine here: 2.5 and 7.5 have exact binary forms.
  EXPECT_EQ(db->GetFloat("k"), c.floatByDefault);
  EXPECT_EQ(db->GetFloat("k", 7.5f), c.floatWithFallback);
  EXPECT_EQ(db->GetString("k"), c.stringByDefault);
  EXPECT_EQ(db->GetString("k", "seven"), c.stringWithFallback);
}

INSTANTIATE_TEST_SUITE_P(
    Prefs, PrefsReads,
    ::testing::Values(
        ReadCase{"missing", std::nullopt, 0, 7, 0.0f, 7.5f, "", "seven"},
        ReadCase{"integer", PrefsValue(42), 42, 42, 0.0f, 7.5f, "", "seven"},
        ReadCase{"stored_zero_is_not_missing", PrefsValue(0), 0, 0, 0.0f, 7.5f, "", "seven"},
        ReadCase{"float", PrefsValue(2.5f), 0, 7, 2.5f, 2.5f, "", "seven"},
        ReadCase{"digits_in_a_string_are_no_number", PrefsValue(std::string("12")), 0, 7, 0.0f, 7.5f, "12", "12"},
        ReadCase{"empty_string_is_not_missing", PrefsValue(std::string()), 0, 7, 0.0f, 7.5f, "", ""}), test_support::CaseName());

TEST(PrefsDatabase, ANewStoreDumpsAsAnEmptyObject) {
  TempDir dir;
  EXPECT_EQ(PrefsDatabase::Open(dir.path())->ToJson().dump(), "{}");
  EXPECT_EQ(PrefsDatabase::OpenInMemory()->ToJson().dump(), "{}");
}

TEST(PrefsDatabase, DumpsKeysSortedWithTheirTypesAndShortestFloats) {
  auto db = PrefsDatabase::OpenInMemory();
  // The keys go in unsorted, so the order in the dump can't come from the order of the calls.
  db->SetString("current_weapon", "Katana");
  // Widened to double, 0.1f would print as 0.10000000149011612; the dump must give 0.1.
  db->SetFloat("volume", 0.1f);
  db->SetInt("gems", -3);
  db->SetInt("Zed", 1);  // capitals sort first, byte by byte
  EXPECT_EQ(db->ToJson().dump(), R"({"Zed":1,"current_weapon":"Katana","gems":-3,"volume":0.1})");
}

TEST(PrefsDatabase, SettingAnotherTypeReplacesTheKeyAndDeletingForgetsIt) {
  auto db = PrefsDatabase::OpenInMemory();
  db->SetInt("k", 1);
  db->SetString("k", "one");
  // The fallback -1 differs from both the old value 1 and the default 0, so a leftover integer
  // would show.
  EXPECT_EQ(db->GetInt("k", -1), -1);
  EXPECT_EQ(db->GetString("k"), "one");
  db->DeleteKey("k");
  db->DeleteKey("never_there");
  EXPECT_FALSE(db->HasKey("k"));
  db->SetInt("a", 1);
  db->SetInt("b", 2);
  db->DeleteAll();
  EXPECT_EQ(db->ToJson().dump(), "{}");
}

TEST(PrefsDatabase, CreatesMissingDirectoriesAndKeepsTheFileThere) {
  TempDir dir;
  const auto nested = dir.path() / "player" / "data";
  {
    // The inner scope closes this database, so the value read below must come from the file.
    auto db = PrefsDatabase::Open(nested);
    EXPECT_EQ(db->FilePath(), nested / "prefs.sqlite");
    db->SetInt("kills", 3);
    EXPECT_TRUE(db->Save());
  }
  EXPECT_EQ(PrefsDatabase::Open(nested)->GetInt("kills"), 3);
}

TEST(PrefsDatabase, FallsBackToMemoryWhenNoDirectoryCanBeMade) {
  TempDir dir;
  // A plain file as the parent makes creating the directory fail whatever rights the test runs
  // with.
  prefs_test::WriteBytes(dir / "occupied", "a file where the directory should go");
  prefs_test::LogCapture logs;
  auto db = PrefsDatabase::Open(dir / "occupied" / "data");
  EXPECT_TRUE(db->FilePath().empty());
  db->SetInt("kills", 5);
  EXPECT_EQ(db->GetInt("kills"), 5);
  EXPECT_TRUE(db->Save());
  // Counted after the Save, so opening and saving together may log just this one line.
  ASSERT_EQ(logs.Logs().size(), 1u);
  EXPECT_NE(logs.Logs()[0].find("in memory only"), std::string::npos) << logs.Logs()[0];
}

}  // namespace
