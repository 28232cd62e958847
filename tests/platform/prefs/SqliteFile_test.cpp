#include "platform/prefs/SqliteFile.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <string>

#include "PrefsTestSupport.h"

namespace {

using namespace platform;
using prefs_test::TempDir;

constexpr sqlite::Column kColumns[] = {{"key", true}, {"value"}};
constexpr sqlite::Table kTables[] = {{"first", kColumns}, {"second", kColumns}};

// The names of the tables in the file, read by a connection of its own.
std::string TablesIn(const std::filesystem::path& file) {
  sqlite3* raw = nullptr;
  EXPECT_EQ(sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite::Connection db(raw);
  sqlite::Statement names;
  EXPECT_EQ(sqlite::Prepare(db.get(), "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", names),
            SQLITE_OK);
  std::string tables;
  while (names && sqlite3_step(names.get()) == SQLITE_ROW) tables += sqlite::ColumnText(names.get(), 0) + " ";
  return tables;
}

// A new store is made whole or not at all: a failure part way through its tables leaves none of
// them behind, so the next start sees a new, empty file rather than a store of the wrong shape.
TEST(SqliteFile, ANewStoreIsMadeWholeOrNotAtAll) {
  TempDir dir;
  const auto whole = dir.path() / "whole.sqlite";
  const sqlite::Opened made = sqlite::OpenStore(
      whole, kTables, "CREATE TABLE first(key PRIMARY KEY, value); CREATE TABLE second(key PRIMARY KEY, value);");
  EXPECT_EQ(made.status, sqlite::Status::Ready) << made.problem;
  EXPECT_EQ(TablesIn(whole), "first second ");

  const auto failed = dir.path() / "failed.sqlite";
  const sqlite::Opened half = sqlite::OpenStore(
      failed, kTables, "CREATE TABLE first(key PRIMARY KEY, value); CREATE TABLE first(key PRIMARY KEY, value);");
  EXPECT_NE(half.status, sqlite::Status::Ready);
  EXPECT_FALSE(half.db);
  EXPECT_EQ(TablesIn(failed), "");
  EXPECT_EQ(sqlite::OpenStore(failed, kTables,
                              "CREATE TABLE first(key PRIMARY KEY, value); CREATE TABLE second(key PRIMARY KEY, value);")
                .status,
            sqlite::Status::Ready);
}

}  // namespace
