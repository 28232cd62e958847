#pragma once
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/prefs/PrefsValue.h"

namespace platform {

class PrefsFile;

// The preferences of one player: integers, floats and strings under string keys. Reads and
// writes act on memory; Save() writes what changed to `DIR/prefs.sqlite` in one durable
// transaction. A key read as another type than it was stored with reads as the fallback.
class PrefsDatabase {
 public:
  static constexpr std::string_view kFileName = "prefs.sqlite";

  // Opens (or creates) `dir/prefs.sqlite`, creating `dir` as needed. Never fails: a store that
  // cannot be read is moved aside and replaced by an empty one, and when no file can be used at
  // all the preferences live in memory for this session. Each of these says so in the log.
  static std::unique_ptr<PrefsDatabase> Open(const std::filesystem::path& dir);
  // Preferences that are never written anywhere (tests, runs without a data dir).
  static std::unique_ptr<PrefsDatabase> OpenInMemory();

  PrefsDatabase(const PrefsDatabase&) = delete;
  PrefsDatabase& operator=(const PrefsDatabase&) = delete;
  // Saves what is still pending, as a quit does.
  ~PrefsDatabase();

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  std::string GetString(std::string_view key, std::string fallback = "") const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes every change since the last save, all or nothing. With nothing changed it writes
  // nothing. On failure it logs why, keeps the changes for the next save and returns false.
  // With writes on a thread, the save returns true once handed over, and a failure is logged
  // (and its changes kept for the next save) at the Sync() after it ends.
  bool Save();

  // From now on saves are written by a thread of the store's own: a durable write can take
  // longer than a frame, and the frame loop need not wait for it. The window does this; headless
  // runs write at once, so that a failure is logged at the same point of the same frame.
  void WriteOnThread();
  // On the frame loop, once a frame: the outcomes of the writes that are done (with
  // `waitForAll`, of every write handed over).
  void Sync(bool waitForAll = false);

  // Every key and its value, keys sorted; a new store is `{}`.
  nlohmann::json ToJson() const;

  // Where the preferences are kept; empty when they live in memory only.
  std::filesystem::path FilePath() const;

 private:
  PrefsDatabase(std::unique_ptr<PrefsFile> file, PrefsValues values);
  void Set(std::string_view key, PrefsValue value);
  // The value under `key` if it has type T.
  template <typename T>
  const T* Find(std::string_view key) const;

  struct Batch;
  // Writes the batch to the file (on whichever thread saves); the reason in `problem` when not.
  static bool Write(PrefsFile& file, const Batch& batch, std::string& problem);
  // A batch that could not be written: said, and its changes kept for the next save.
  void Failed(const Batch& batch, const std::string& problem);

  std::unique_ptr<PrefsFile> _file;  // null: in memory only
  std::unique_ptr<class WriterThread> _writer;  // null: saves write at once
  PrefsValues _values;
  std::set<std::string, std::less<>> _changed;  // keys set or deleted since the last save
  bool _clearPending = false;                   // DeleteAll since the last save
  mutable std::set<std::string, std::less<>> _typeMismatchLogged;  // keys read as another type, said once
};

}  // namespace platform
