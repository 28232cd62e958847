#include "platform/prefs/SqliteFile.h"

#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <system_error>
#include <utility>

namespace platform::sqlite {

namespace {

namespace fs = std::filesystem;

// Two copies of the game may share a data dir; give the other one a moment to finish its save.
constexpr int kBusyTimeoutMs = 1000;

// Every SQLite database starts with these 16 bytes; an empty file is a new database too.
bool LooksLikeSqlite(const fs::path& path) {
  static constexpr char kMagic[] = "SQLite format 3";  // the 16th byte is the terminating zero
  std::ifstream in(path, std::ios::binary);
  if (!in) return true;  // unreadable: SQLite will say so in its own words
  char header[sizeof kMagic] = {};
  in.read(header, sizeof header);
  if (in.gcount() == 0 && in.eof()) return true;
  return in.gcount() == sizeof header && std::equal(header, header + sizeof header, kMagic);
}

int QueryInt(sqlite3* db, const char* sql, int& value) {
  Statement statement;
  if (const int code = Prepare(db, sql, statement); code != SQLITE_OK) return code;
  const int code = sqlite3_step(statement.get());
  if (code != SQLITE_ROW) return code == SQLITE_DONE ? SQLITE_CORRUPT : code;
  value = sqlite3_column_int(statement.get(), 0);
  return SQLITE_OK;
}

// quick_check reads every page, so damage outside the rows we load is noticed too.
int CheckIntegrity(sqlite3* db, std::string& verdict) {
  Statement statement;
  if (const int code = Prepare(db, "PRAGMA quick_check", statement); code != SQLITE_OK) return code;
  const int code = sqlite3_step(statement.get());
  if (code != SQLITE_ROW) return code;
  verdict = ColumnText(statement.get(), 0);
  return SQLITE_OK;
}

int TableHasShape(sqlite3* db, const Table& table, bool& matches) {
  Statement count;
  if (const int code = Prepare(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?1", count);
      code != SQLITE_OK) {
    return code;
  }
  BindText(count.get(), 1, table.name);
  int code = sqlite3_step(count.get());
  if (code != SQLITE_ROW) return code;
  matches = sqlite3_column_int(count.get(), 0) == 1;

  Statement columns;
  if (code = Prepare(db, "SELECT name, pk FROM pragma_table_info(?1) ORDER BY cid", columns); code != SQLITE_OK) {
    return code;
  }
  BindText(columns.get(), 1, table.name);
  size_t seen = 0;
  while ((code = sqlite3_step(columns.get())) == SQLITE_ROW) {
    const std::string name = ColumnText(columns.get(), 0);
    const bool key = sqlite3_column_int(columns.get(), 1) != 0;
    matches = matches && seen < table.columns.size() && name == table.columns[seen].name &&
              key == table.columns[seen].primaryKey;
    ++seen;
  }
  matches = matches && seen == table.columns.size();
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

}  // namespace

void CloseConnection::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void FinalizeStatement::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

bool MeansBrokenFile(int code) {
  switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
      return true;
    default:
      return false;
  }
}

std::string ErrorText(sqlite3* db, int code) {
  // The connection's message is more telling ("file is not a database"), when it is about this code.
  if (db != nullptr && (sqlite3_extended_errcode(db) == code || sqlite3_errcode(db) == code)) return sqlite3_errmsg(db);
  return sqlite3_errstr(code);
}

int Prepare(sqlite3* db, const char* sql, Statement& out) {
  sqlite3_stmt* raw = nullptr;
  const int code = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  out.reset(raw);
  return code;
}

int Execute(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

bool Run(sqlite3* db, sqlite3_stmt* statement, std::string& problem) {
  const int code = sqlite3_step(statement);
  const bool done = code == SQLITE_DONE || code == SQLITE_ROW;
  if (!done) problem = ErrorText(db, code);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return done;
}

std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

Opened OpenStore(const fs::path& path, std::span<const Table> tables, const char* createSql) {
  Opened result;
  std::error_code ignored;
  // A file that did not exist a moment ago cannot be broken; failing to make it is another matter.
  const bool existed = fs::exists(fs::symlink_status(path, ignored));
  // Checked before SQLite opens it: SQLite would take a journal beside a foreign file for its
  // own, replay it into the file or delete it, and both are to be kept as they are.
  if (existed && fs::is_regular_file(path, ignored) && !LooksLikeSqlite(path)) {
    result.status = Status::Broken;
    result.problem = "not an SQLite database";
    return result;
  }

  sqlite3* raw = nullptr;
  const int opened =
      sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
  Connection db(raw);
  const auto fail = [&](int code) {
    result.status = existed && MeansBrokenFile(code) ? Status::Broken : Status::Unavailable;
    result.problem = ErrorText(db.get(), code);
    return std::move(result);
  };
  const auto broken = [&](std::string why) {
    result.status = Status::Broken;
    result.problem = std::move(why);
    return std::move(result);
  };
  if (opened != SQLITE_OK) return fail(opened);
  sqlite3_extended_result_codes(db.get(), 1);
  sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);

  // Only reads until the file is known to be ours: a foreign or damaged file is kept as it is.
  std::string verdict;
  if (const int code = CheckIntegrity(db.get(), verdict); code != SQLITE_OK) return fail(code);
  if (verdict != "ok") return broken("damaged: " + verdict);
  int objects = 0;
  if (const int code = QueryInt(db.get(), "SELECT count(*) FROM sqlite_master", objects); code != SQLITE_OK) {
    return fail(code);
  }
  if (objects > 0) {
    for (const Table& table : tables) {
      bool ours = false;
      if (const int code = TableHasShape(db.get(), table, ours); code != SQLITE_OK) return fail(code);
      if (!ours) return broken("it holds no " + std::string(table.name) + " table of the expected columns");
    }
  }

  for (const char* pragma : {"PRAGMA journal_mode = DELETE", "PRAGMA synchronous = FULL"}) {
    if (const int code = Execute(db.get(), pragma); code != SQLITE_OK) return fail(code);
  }
  if (objects == 0) {
    // One transaction: a new store is made whole or not at all, and costs one sync rather than
    // one per table (syncs are most of a first start's wait on a busy disk).
    if (const int code = Execute(db.get(), "BEGIN IMMEDIATE"); code != SQLITE_OK) return fail(code);
    int code = Execute(db.get(), createSql);
    if (code == SQLITE_OK) code = Execute(db.get(), "COMMIT");
    if (code != SQLITE_OK) {
      Execute(db.get(), "ROLLBACK");
      return fail(code);
    }
  }
  result.db = std::move(db);
  result.status = Status::Ready;
  return result;
}

}  // namespace platform::sqlite
