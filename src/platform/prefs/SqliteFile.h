#pragma once
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace platform::sqlite {

// The small kit our SQLite stores share: owning handles, prepared statements, and an open that
// tells a file that is damaged or not ours (to be moved aside) from one that is only busy now.

struct CloseConnection {
  void operator()(sqlite3* db) const;
};
struct FinalizeStatement {
  void operator()(sqlite3_stmt* statement) const;
};
using Connection = std::unique_ptr<sqlite3, CloseConnection>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

enum class Status {
  Ready,        // opened, checked, and the tables are ours
  Broken,       // the file exists but is not a readable store of ours: move it aside
  Unavailable,  // nothing wrong with the file, yet it cannot be used now (locked, disk full, ...)
};

// A table as a store expects it: its columns in order, and which ones form the primary key.
struct Column {
  std::string_view name;
  bool primaryKey = false;
};
struct Table {
  std::string_view name;
  std::span<const Column> columns;
};

struct Opened {
  Status status = Status::Unavailable;
  Connection db;        // set when Ready
  std::string problem;  // why it is not Ready
};

// Opens `path`, creating it with `createSql` (in one transaction) when it is new or empty. A file that holds anything
// else than exactly `tables` (more tables are fine) is Broken. The connection uses a rollback
// journal with full syncs: once a commit returns it is on disk, and a process killed in the middle
// of a write leaves the last committed state. It may be used from more than one thread.
Opened OpenStore(const std::filesystem::path& path, std::span<const Table> tables, const char* createSql);

int Prepare(sqlite3* db, const char* sql, Statement& out);
// Runs constant SQL that needs no parameters and whose rows, if any, do not matter.
int Execute(sqlite3* db, const char* sql);
// Steps a statement to its end (or first row), then resets it and clears its bindings.
bool Run(sqlite3* db, sqlite3_stmt* statement, std::string& problem);
std::string ErrorText(sqlite3* db, int code);
// Errors that say the file itself is unusable. Anything else (busy, locked, out of memory or
// disk) is a passing condition and no reason to move the player's data away.
bool MeansBrokenFile(int code);
std::string ColumnText(sqlite3_stmt* row, int column);
int BindText(sqlite3_stmt* statement, int index, std::string_view text);

}  // namespace platform::sqlite
