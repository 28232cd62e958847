#pragma once
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/PrefsValue.h"
#include "platform/prefs/SqliteFile.h"

namespace platform {

// The preferences as one SQLite file with the table `prefs(key TEXT PRIMARY KEY, type INTEGER,
// value)`: read whole when opened, then written only as batches of changes, each batch in one
// durable transaction.
class PrefsFile {
 public:
  using Status = sqlite::Status;

  struct Opened {
    Status status = Status::Unavailable;
    std::unique_ptr<PrefsFile> file;  // set when Ready
    PrefsValues values;
    // Rows skipped, each as the log names it: an unknown type, a value of the wrong kind, a key
    // or text longer than the game ever stores (kMaxKeyBytes, kMaxTextBytes).
    std::vector<std::string> unreadableRows;
    std::string problem;     // why it is not Ready
  };

  static constexpr size_t kMaxKeyBytes = 1024;
  static constexpr size_t kMaxTextBytes = 64 * 1024;

  // Opens the file, creating it (and the table) when it does not exist yet.
  static Opened Open(const std::filesystem::path& path);

  struct Change {
    std::string_view key;
    const PrefsValue* value;  // nullptr deletes the key
  };

  // Writes the batch in one transaction: all of it, or nothing and the reason in `problem`.
  // `clearFirst` deletes every row before the changes are applied.
  bool Write(bool clearFirst, std::span<const Change> changes, std::string& problem);

  const std::filesystem::path& Path() const { return _path; }

  using Connection = sqlite::Connection;
  using Statement = sqlite::Statement;

 private:
  PrefsFile(std::filesystem::path path, Connection db);
  bool PrepareWrites(std::string& problem);
  bool Run(sqlite3_stmt* statement, std::string& problem);
  bool WriteChange(const Change& change, std::string& problem);

  std::filesystem::path _path;
  Connection _db;  // declared first: closed after every statement is finalized
  Statement _begin, _commit, _rollback, _clear, _upsert, _delete;
};

}  // namespace platform
