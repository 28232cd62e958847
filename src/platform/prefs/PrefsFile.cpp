#include "platform/prefs/PrefsFile.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

namespace platform {

namespace {

namespace fs = std::filesystem;
using Status = PrefsFile::Status;

// Two copies of the game may share a data dir; give the other one a moment to finish its save.
constexpr int kBusyTimeoutMs = 1000;

constexpr const char* kCreateTable = "CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER, value)";

// Errors that say the file itself is unusable. Anything else (busy, locked, out of memory or
// disk) is a passing condition and no reason to move the player's data away.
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

int Prepare(sqlite3* db, const char* sql, PrefsFile::Statement& out) {
  sqlite3_stmt* raw = nullptr;
  const int code = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  out.reset(raw);
  return code;
}

// Runs constant SQL that needs no parameters and whose rows, if any, do not matter.
int Execute(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

int QueryInt(sqlite3* db, const char* sql, int& value) {
  PrefsFile::Statement statement;
  if (const int code = Prepare(db, sql, statement); code != SQLITE_OK) return code;
  const int code = sqlite3_step(statement.get());
  if (code != SQLITE_ROW) return code == SQLITE_DONE ? SQLITE_CORRUPT : code;
  value = sqlite3_column_int(statement.get(), 0);
  return SQLITE_OK;
}

std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

// quick_check reads every page, so damage outside the rows we load is noticed too.
int CheckIntegrity(sqlite3* db, std::string& verdict) {
  PrefsFile::Statement statement;
  if (const int code = Prepare(db, "PRAGMA quick_check", statement); code != SQLITE_OK) return code;
  const int code = sqlite3_step(statement.get());
  if (code != SQLITE_ROW) return code;
  verdict = ColumnText(statement.get(), 0);
  return SQLITE_OK;
}

int PrefsTableHasOurShape(sqlite3* db, bool& matches) {
  int tables = 0;
  if (const int code = QueryInt(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", tables);
      code != SQLITE_OK) {
    return code;
  }
  PrefsFile::Statement columns;
  if (const int code = Prepare(db, "SELECT name, pk FROM pragma_table_info('prefs') ORDER BY cid", columns);
      code != SQLITE_OK) {
    return code;
  }
  constexpr std::array<std::pair<std::string_view, int>, 3> kExpected{{{"key", 1}, {"type", 0}, {"value", 0}}};
  size_t seen = 0;
  matches = tables == 1;
  int code = SQLITE_OK;
  while ((code = sqlite3_step(columns.get())) == SQLITE_ROW) {
    const std::pair<std::string, int> column{ColumnText(columns.get(), 0), sqlite3_column_int(columns.get(), 1)};
    matches = matches && seen < kExpected.size() && column.first == kExpected[seen].first &&
              column.second == kExpected[seen].second;
    ++seen;
  }
  matches = matches && seen == kExpected.size();
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

std::optional<PrefsValue> DecodeValue(sqlite3_stmt* row) {
  if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) return std::nullopt;
  const int storage = sqlite3_column_type(row, 2);
  switch (sqlite3_column_int64(row, 1)) {
    case 0: {
      if (storage != SQLITE_INTEGER) return std::nullopt;
      const sqlite3_int64 value = sqlite3_column_int64(row, 2);
      if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
      return PrefsValue(std::in_place_index<0>, static_cast<int>(value));
    }
    case 1:
      // SQLite keeps a NaN as NULL.
      if (storage == SQLITE_NULL) return PrefsValue(std::in_place_index<1>, std::numeric_limits<float>::quiet_NaN());
      if (storage != SQLITE_FLOAT && storage != SQLITE_INTEGER) return std::nullopt;
      return PrefsValue(std::in_place_index<1>, static_cast<float>(sqlite3_column_double(row, 2)));
    case 2:
      if (storage != SQLITE_TEXT) return std::nullopt;
      return PrefsValue(std::in_place_index<2>, ColumnText(row, 2));
    default:
      return std::nullopt;
  }
}

int LoadRows(sqlite3* db, PrefsFile::Opened& into) {
  PrefsFile::Statement rows;
  if (const int code = Prepare(db, "SELECT key, type, value FROM prefs", rows); code != SQLITE_OK) return code;
  int code = SQLITE_OK;
  while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) {
    std::optional<PrefsValue> value = DecodeValue(rows.get());
    if (sqlite3_column_type(rows.get(), 0) != SQLITE_TEXT || !value) {
      ++into.unreadableRows;
      continue;
    }
    into.values.insert_or_assign(ColumnText(rows.get(), 0), std::move(*value));
  }
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

int BindValue(sqlite3_stmt* statement, int index, const PrefsValue& value) {
  switch (value.index()) {
    case 0:
      return sqlite3_bind_int(statement, index, std::get<0>(value));
    case 1:
      return sqlite3_bind_double(statement, index, static_cast<double>(std::get<1>(value)));
    default: {
      const std::string& text = std::get<2>(value);
      return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
  }
}

int BindKey(sqlite3_stmt* statement, std::string_view key) {
  return sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

}  // namespace

void PrefsFile::CloseConnection::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void PrefsFile::FinalizeStatement::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

PrefsFile::PrefsFile(fs::path path, Connection db) : _path(std::move(path)), _db(std::move(db)) {}

PrefsFile::Opened PrefsFile::Open(const fs::path& path) {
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
  const int opened = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Connection db(raw);
  const auto fail = [&](int code) {
    result.status = existed && MeansBrokenFile(code) ? Status::Broken : Status::Unavailable;
    result.problem = ErrorText(db.get(), code);
    return std::move(result);
  };
  if (opened != SQLITE_OK) return fail(opened);
  sqlite3_extended_result_codes(db.get(), 1);
  sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);

  // Only reads until the file is known to be ours: a foreign or damaged file is kept as it is.
  std::string verdict;
  if (const int code = CheckIntegrity(db.get(), verdict); code != SQLITE_OK) return fail(code);
  if (verdict != "ok") {
    result.status = Status::Broken;
    result.problem = "damaged: " + verdict;
    return result;
  }
  int objects = 0;
  if (const int code = QueryInt(db.get(), "SELECT count(*) FROM sqlite_master", objects); code != SQLITE_OK) {
    return fail(code);
  }
  if (objects > 0) {
    bool ours = false;
    if (const int code = PrefsTableHasOurShape(db.get(), ours); code != SQLITE_OK) return fail(code);
    if (!ours) {
      result.status = Status::Broken;
      result.problem = "it holds no prefs table of key, type and value";
      return result;
    }
  }

  // A rollback journal with full syncs: once a commit returns it is on disk, and a process
  // killed mid-write leaves the last committed state, never half of a save.
  for (const char* pragma : {"PRAGMA journal_mode = DELETE", "PRAGMA synchronous = FULL"}) {
    if (const int code = Execute(db.get(), pragma); code != SQLITE_OK) return fail(code);
  }
  if (objects == 0) {
    if (const int code = Execute(db.get(), kCreateTable); code != SQLITE_OK) return fail(code);
  }
  if (const int code = LoadRows(db.get(), result); code != SQLITE_OK) return fail(code);

  std::unique_ptr<PrefsFile> file(new PrefsFile(path, std::move(db)));
  if (!file->PrepareWrites(result.problem)) {
    result.values.clear();
    result.status = Status::Unavailable;
    return result;
  }
  result.file = std::move(file);
  result.status = Status::Ready;
  return result;
}

bool PrefsFile::PrepareWrites(std::string& problem) {
  const std::pair<Statement*, const char*> statements[] = {
      {&_begin, "BEGIN IMMEDIATE"},
      {&_commit, "COMMIT"},
      {&_rollback, "ROLLBACK"},
      {&_clear, "DELETE FROM prefs"},
      {&_upsert,
       "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
       "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"},
      {&_delete, "DELETE FROM prefs WHERE key = ?1"},
  };
  for (const auto& [statement, sql] : statements) {
    if (const int code = Prepare(_db.get(), sql, *statement); code != SQLITE_OK) {
      problem = ErrorText(_db.get(), code);
      return false;
    }
  }
  return true;
}

bool PrefsFile::Run(sqlite3_stmt* statement, std::string& problem) {
  const int code = sqlite3_step(statement);
  const bool done = code == SQLITE_DONE || code == SQLITE_ROW;
  if (!done) problem = ErrorText(_db.get(), code);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return done;
}

bool PrefsFile::WriteChange(const Change& change, std::string& problem) {
  sqlite3_stmt* statement = change.value ? _upsert.get() : _delete.get();
  int code = BindKey(statement, change.key);
  if (change.value && code == SQLITE_OK) code = sqlite3_bind_int(statement, 2, static_cast<int>(change.value->index()));
  if (change.value && code == SQLITE_OK) code = BindValue(statement, 3, *change.value);
  if (code != SQLITE_OK) {
    problem = ErrorText(_db.get(), code);
    sqlite3_clear_bindings(statement);
    return false;
  }
  return Run(statement, problem);
}

bool PrefsFile::Write(bool clearFirst, std::span<const Change> changes, std::string& problem) {
  if (!Run(_begin.get(), problem)) return false;
  bool written = !clearFirst || Run(_clear.get(), problem);
  for (size_t i = 0; written && i < changes.size(); ++i) written = WriteChange(changes[i], problem);
  if (written) written = Run(_commit.get(), problem);
  if (!written && sqlite3_get_autocommit(_db.get()) == 0) {
    std::string ignored;
    Run(_rollback.get(), ignored);
  }
  return written;
}

}  // namespace platform
