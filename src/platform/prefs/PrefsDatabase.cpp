/*
 * Serves preferences from a map in memory and saves the difference to a SQLite file. The setters
 * and DeleteKey change _values and note the key in _changed; DeleteAll sets _clearPending instead.
 * Save copies the noted keys into a Batch and writes it at once, or hands it to the writer thread
 * after WriteOnThread was called. In that case Sync has to be called regularly, as it runs the
 * outcomes and so puts the keys of a failed batch back. Without a file the same calls work and
 * nothing is written.
 */
#include "platform/prefs/PrefsDatabase.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/core/DecimalText.h"
#include "platform/core/Log.h"
#include "platform/core/ShortText.h"
#include "platform/core/WriterThread.h"
#include "platform/prefs/PrefsFile.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/StoreMoveAside.h"
#include "platform/prefs/StoredData.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

// Indexed by PrefsValue::index(), so the order must be that of the variant's types.
constexpr const char* kTypeNames[] = {"an integer", "a float", "a text"};


// Floats compare by their bits so that -0 replaces 0 and a NaN is never "already stored".
bool SameValue(const PrefsValue& a, const PrefsValue& b) {
  if (a.index() != b.index()) return false;
  if (const float* x = std::get_if<float>(&a)) return std::memcmp(x, &std::get<float>(b), sizeof(float)) == 0;
  return a == b;
}

// The shortest decimal that reads back as the same float, so 0.1f dumps as 0.1 rather than
// 0.10000000149011612.
double ShortestDecimal(float value) {
  if (!std::isfinite(value)) return value;
  double result = value;
  ReadDecimal(fmt::format("{}", value), result);
  return result;
}

std::unique_ptr<PrefsDatabase> InMemoryBecause(const std::string& why) {
  LogLine(fmt::format("prefs: {}; preferences are kept in memory only and will not survive this session", why));
  return PrefsDatabase::OpenInMemory();
}

}  // namespace

PrefsDatabase::PrefsDatabase(std::unique_ptr<PrefsFile> file, PrefsValues values)
    : _file(std::move(file)), _values(std::move(values)) {}

// What one save writes, copied so that it can be written on another thread.
struct PrefsDatabase::Batch {
  bool clearFirst = false;
  std::vector<std::pair<std::string, std::optional<PrefsValue>>> changes;  // no value: deleted
};

PrefsDatabase::~PrefsDatabase() {
  // The order matters: waiting for the thread brings failed keys back into _changed, and with the
  // writer gone the Save below writes directly on this thread as a last try.
  if (_writer) {
    Sync(true);  // a failed write keeps its changes for the save below
    _writer.reset();
  }
  Save();
  if (PrefsStore::CurrentOrNull() == this) PrefsStore::Install(nullptr);
}

std::unique_ptr<PrefsDatabase> PrefsDatabase::OpenInMemory() {
  // The constructor is private, so make_unique cannot be used. With a null file Save just drops
  // its marks and returns true.
  return std::unique_ptr<PrefsDatabase>(new PrefsDatabase(nullptr, {}));
}

std::unique_ptr<PrefsDatabase> PrefsDatabase::Open(const fs::path& dir) {
  std::error_code dirError;
  fs::create_directories(dir, dirError);
  if (dirError) return InMemoryBecause(fmt::format("cannot create the data directory {} ({})", dir.string(), dirError.message()));

  const fs::path path = dir / kFileName;
  std::string moved;
  PrefsFile::Opened opened = OpenMovingBrokenAside(path, PrefsFile::Open, moved);
  if (!moved.empty()) LogLine(fmt::format("prefs: {} and starting with empty preferences", moved));
  if (opened.status != PrefsFile::Status::Ready) return InMemoryBecause(opened.problem);
  // One line for each, up to a few; a store full of them gets a count instead of a flood.
  constexpr size_t kNamed = 20;
  const std::vector<std::string>& skipped = opened.unreadableRows;
  for (size_t i = 0; i < std::min(skipped.size(), kNamed); ++i)
    LogLine(fmt::format("prefs: {} cannot be used (its type or size is not one the game stores); it reads as missing "
                        "and stays in the file until the game stores that key again",
                        skipped[i]));
  if (skipped.size() > kNamed)
    LogLine(fmt::format("prefs: {} more entries cannot be used and read as missing", skipped.size() - kNamed));
  return std::unique_ptr<PrefsDatabase>(new PrefsDatabase(std::move(opened.file), std::move(opened.values)));
}

template <typename T>
const T* PrefsDatabase::Find(std::string_view key) const {
  const auto it = _values.find(key);
  if (it == _values.end()) return nullptr;
  // get_if gives null when the value has another type, so a missing key and a wrong type both end
  // in the caller's fallback.
  const T* value = std::get_if<T>(&it->second);
  // A value of another type reads as missing; said once per key, and mended when the game
  // stores the key again.
  if (!value && _typeMismatchLogged.emplace(key).second)
    LogLine(fmt::format("prefs: \"{}\" holds {} where {} is read; it reads as missing until the game stores it again",
                        ShortText(key), kTypeNames[it->second.index()],
                        kTypeNames[PrefsValue(std::in_place_type<T>).index()]));
  return value;
}

int PrefsDatabase::GetInt(std::string_view key, int fallback) const {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float PrefsDatabase::GetFloat(std::string_view key, float fallback) const {
  const float* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string PrefsDatabase::GetString(std::string_view key, std::string fallback) const {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::move(fallback);
}

// in_place_type picks the alternative outright, leaving no conversion to choose between int and
// float.
void PrefsDatabase::SetInt(std::string_view key, int value) { Set(key, PrefsValue(std::in_place_type<int>, value)); }

void PrefsDatabase::SetFloat(std::string_view key, float value) {
  Set(key, PrefsValue(std::in_place_type<float>, value));
}

void PrefsDatabase::SetString(std::string_view key, std::string value) {
  Set(key, PrefsValue(std::in_place_type<std::string>, std::move(value)));
}

void PrefsDatabase::Set(std::string_view key, PrefsValue value) {
  const auto it = _values.find(key);
  if (it == _values.end()) {
    _values.emplace(std::string(key), std::move(value));
  } else if (SameValue(it->second, value)) {
    return;  // storing what is already there is no change, and costs no write
  } else {
    it->second = std::move(value);
  }
  _changed.emplace(key);
}

bool PrefsDatabase::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

void PrefsDatabase::DeleteKey(std::string_view key) {
  const auto it = _values.find(key);
  if (it == _values.end()) return;
  _values.erase(it);
  // The key is now in _changed but not in _values, which is how Save tells a deletion from a new
  // value.
  _changed.emplace(key);
}

void PrefsDatabase::DeleteAll() {
  _values.clear();
  // Earlier changes are overtaken by the clear. After SetInt("a", 1), DeleteAll and SetInt("b",
  // 2), the next save clears the table and writes only b.
  _changed.clear();
  _clearPending = true;
}

bool PrefsDatabase::Save() {
  if (_changed.empty() && !_clearPending) return true;
  if (_file) {
    auto batch = std::make_shared<Batch>();
    batch->clearFirst = _clearPending;
    batch->changes.reserve(_changed.size());
    // Only the value a key has now counts: set to 1, then 2, then 3 since the last save, it is
    // written once, as 3.
    for (const std::string& key : _changed) {
      const auto it = _values.find(key);
      batch->changes.emplace_back(key, it == _values.end() ? std::nullopt : std::optional<PrefsValue>(it->second));
    }
    if (_writer) {
      // Shared by both lambdas: the thread fills `problem`, and the outcome reads it later from
      // Sync. The batch is a copy, so _values can go on changing while it is written.
      auto problem = std::make_shared<std::string>();
      // The raw file pointer holds because the destructor waits for the thread and drops the
      // writer before _file goes.
      _writer->Submit([file = _file.get(), batch, problem] { return Write(*file, *batch, *problem); },
                      [this, batch, problem](bool ok) {
                        if (!ok) Failed(*batch, *problem);
                      });
    } else if (std::string problem; !Write(*_file, *batch, problem)) {
      Failed(*batch, problem);
      return false;
    }
    StoredData::Written();
  }
  // A batch on the thread counts as saved from here on; should it fail, Failed marks its keys
  // again.
  _changed.clear();
  _clearPending = false;
  return true;
}

bool PrefsDatabase::Write(PrefsFile& file, const Batch& batch, std::string& problem) {
  std::vector<PrefsFile::Change> changes;
  changes.reserve(batch.changes.size());
  // The pointers lead into the batch, which has to outlive the call to file.Write.
  for (const auto& [key, value] : batch.changes) changes.push_back({key, value ? &*value : nullptr});
  return file.Write(batch.clearFirst, changes, problem);
}

void PrefsDatabase::Failed(const Batch& batch, const std::string& problem) {
  LogLine(fmt::format("prefs: saving to {} failed ({}); the changes are kept for the next save", _file->Path().string(),
                      problem));
  // Only keys go back, not the old values. If the batch held 1 and the game has stored 2 since,
  // the next save writes 2.
  for (const auto& change : batch.changes) _changed.insert(change.first);
  if (batch.clearFirst) {
    // Rows written by later saves would go with the clear: everything is written again.
    _clearPending = true;
    for (const auto& entry : _values) _changed.insert(entry.first);
  }
}

void PrefsDatabase::WriteOnThread() {
  // A store in memory gets no thread, and a second call keeps the one already there.
  if (_file && !_writer) _writer = std::make_unique<WriterThread>();
}

void PrefsDatabase::Sync(bool waitForAll) {
  if (!_writer) return;
  // Outcomes run here on the caller's thread, so _changed and _clearPending need no lock.
  for (const auto& outcome : _writer->Collect(waitForAll)) outcome();
}

nlohmann::json PrefsDatabase::ToJson() const {
  nlohmann::json result = nlohmann::json::object();
  for (const auto& [key, value] : _values) {
    switch (value.index()) {
      case 0:
        result[key] = std::get<0>(value);
        break;
      case 1:
        result[key] = ShortestDecimal(std::get<1>(value));
        break;
      default:
        result[key] = std::get<2>(value);
        break;
    }
  }
  return result;
}

fs::path PrefsDatabase::FilePath() const { return _file ? _file->Path() : fs::path(); }

}  // namespace platform
