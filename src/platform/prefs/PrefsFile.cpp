/*
 * Reads and writes the `prefs` table of a SQLite file, one row per key with the value's type
 * beside it. Open goes through three stages, opening the store, loading the rows and preparing the
 * write statements, and a PrefsFile comes out only when all three succeed. Rows that cannot be
 * decoded are named and skipped without failing the load. Write later reuses the prepared
 * statements and puts a whole set of changes into one transaction.
 */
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

#include "platform/core/ShortText.h"

namespace platform {

namespace {

namespace fs = std::filesystem;
using Status = PrefsFile::Status;

// `value` has no declared type, so SQLite keeps what is bound without converting it, and
// DecodeValue can check the storage class.
constexpr const char* kCreateTable = "CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER, value)";
constexpr sqlite::Column kColumns[] = {{"key", true}, {"type"}, {"value"}};
constexpr sqlite::Table kTables[] = {{"prefs", kColumns}};

using sqlite::ColumnText;
using sqlite::ErrorText;
using sqlite::Prepare;

std::optional<PrefsValue> DecodeValue(sqlite3_stmt* row) {
  if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) return std::nullopt;
  const int storage = sqlite3_column_type(row, 2);
  switch (sqlite3_column_int64(row, 1)) {
    case 0: {
      if (storage != SQLITE_INTEGER) return std::nullopt;
      const sqlite3_int64 value = sqlite3_column_int64(row, 2);
      // Checked in 64 bits before the cast: with a 32-bit int, 3000000000 counts as unreadable
      // instead of turning into another number.
      if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
      return PrefsValue(std::in_place_index<0>, static_cast<int>(value));
    }
    case 1:
      // SQLite keeps a NaN as NULL.
      if (storage == SQLITE_NULL) return PrefsValue(std::in_place_index<1>, std::numeric_limits<float>::quiet_NaN());
      // Whole numbers are taken as well, so a row holding the integer 3 reads as 3.0f.
      if (storage != SQLITE_FLOAT && storage != SQLITE_INTEGER) return std::nullopt;
      return PrefsValue(std::in_place_index<1>, static_cast<float>(sqlite3_column_double(row, 2)));
    case 2:
      if (storage != SQLITE_TEXT || sqlite3_column_bytes(row, 2) > static_cast<int>(PrefsFile::kMaxTextBytes))
        return std::nullopt;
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
    // SQLite does not hold a TEXT column to text, and a primary key like this one may even be
    // NULL, so the key's type is checked as well as its length.
    const bool keyUsable = sqlite3_column_type(rows.get(), 0) == SQLITE_TEXT &&
                           sqlite3_column_bytes(rows.get(), 0) <= static_cast<int>(PrefsFile::kMaxKeyBytes);
    if (!keyUsable || !value) {
      into.unreadableRows.push_back(keyUsable ? "\"" + ShortText(ColumnText(rows.get(), 0)) + "\"" : "a key that is not a short text");
      continue;
    }
    into.values.insert_or_assign(ColumnText(rows.get(), 0), std::move(*value));
  }
  // SQLITE_DONE is the good end of the rows; another code means reading stopped early and goes
  // back to the caller.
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

int BindKey(sqlite3_stmt* statement, std::string_view key) { return sqlite::BindText(statement, 1, key); }

}  // namespace

PrefsFile::PrefsFile(fs::path path, Connection db) : _path(std::move(path)), _db(std::move(db)) {}

PrefsFile::Opened PrefsFile::Open(const fs::path& path) {
  Opened result;
  sqlite::Opened store = sqlite::OpenStore(path, kTables, kCreateTable);
  if (store.status != Status::Ready) {
    result.status = store.status;
    result.problem = std::move(store.problem);
    return result;
  }
  if (const int code = LoadRows(store.db.get(), result); code != SQLITE_OK) {
    // Rows read before the error are dropped, so that the caller does not get part of a store as
    // if it were the whole.
    result.values.clear();
    result.status = sqlite::MeansBrokenFile(code) ? Status::Broken : Status::Unavailable;
    result.problem = ErrorText(store.db.get(), code);
    return result;
  }

  std::unique_ptr<PrefsFile> file(new PrefsFile(path, std::move(store.db)));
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
  // BEGIN IMMEDIATE asks for the write lock at once, so a file locked by another connection shows
  // before a row is touched.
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

bool PrefsFile::Run(sqlite3_stmt* statement, std::string& problem) { return sqlite::Run(_db.get(), statement, problem); }

bool PrefsFile::WriteChange(const Change& change, std::string& problem) {
  sqlite3_stmt* statement = change.value ? _upsert.get() : _delete.get();
  int code = BindKey(statement, change.key);
  // The variant's index is the number DecodeValue switches on, so its order is part of the file
  // format: 0.5f is stored as type 1, value 0.5.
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
  // Autocommit is off only while a transaction is open. SQLite ends one by itself after some
  // errors, and a ROLLBACK would then fail. The rollback's own message goes to `ignored`, so
  // `problem` keeps the first cause.
  if (!written && sqlite3_get_autocommit(_db.get()) == 0) {
    std::string ignored;
    Run(_rollback.get(), ignored);
  }
  return written;
}

}  // namespace platform
