/*
 * Keeps game-services and review data in one SQLite connection, on a file when one can be used and
 * otherwise in memory. A store is made in two steps, which both factories finish before handing it
 * out: OpenFile yields the connection, then Prepare compiles the write statements once. Writers
 * bind values to their statement and pass it to Write, except RecordReviewShown, which steps its
 * own because it needs a row back. Reads go through Query with a statement made for that call. The
 * write statements are shared state, so two writes must not overlap.
 */
#include "platform/gameservices/ServicesStore.h"

#include <sqlite3.h>

#include <cstdlib>
#include <system_error>
#include <utility>

#include "platform/core/Log.h"
#include "platform/prefs/StoreMoveAside.h"
#include "platform/prefs/StoredData.h"

namespace platform {

namespace {

namespace fs = std::filesystem;
using sqlite::Column;
using sqlite::Table;

// Outside the key columns only unlocked_at may be NULL, because an achievement can collect steps
// before it is unlocked. INTEGER PRIMARY KEY makes entry the rowid, which SQLite assigns on
// insert.
constexpr const char* kCreateTables =
    "CREATE TABLE profile(name TEXT PRIMARY KEY, created_at INTEGER NOT NULL);"
    "CREATE TABLE achievements(id TEXT PRIMARY KEY, steps INTEGER NOT NULL, unlocked_at INTEGER);"
    "CREATE TABLE events(id TEXT PRIMARY KEY, count INTEGER NOT NULL);"
    "CREATE TABLE scores(entry INTEGER PRIMARY KEY, leaderboard TEXT NOT NULL, score INTEGER NOT NULL,"
    " posted_at INTEGER NOT NULL);"
    "CREATE TABLE reviews(entry INTEGER PRIMARY KEY, shown_at INTEGER NOT NULL, answer INTEGER NOT NULL);";

// These lists repeat the columns of kCreateTables, with true on each one declared PRIMARY KEY.
// Both go to OpenStore together, so a changed column has to change in both places.
constexpr Column kProfile[] = {{"name", true}, {"created_at"}};
constexpr Column kAchievements[] = {{"id", true}, {"steps"}, {"unlocked_at"}};
constexpr Column kEvents[] = {{"id", true}, {"count"}};
constexpr Column kScores[] = {{"entry", true}, {"leaderboard"}, {"score"}, {"posted_at"}};
constexpr Column kReviews[] = {{"entry", true}, {"shown_at"}, {"answer"}};
constexpr Table kTables[] = {{"profile", kProfile},
                             {"achievements", kAchievements},
                             {"events", kEvents},
                             {"scores", kScores},
                             {"reviews", kReviews}};

struct Opened {
  sqlite::Status status = sqlite::Status::Unavailable;
  sqlite::Connection db;
  std::string problem;
};

// Fixes this store's tables, which leaves a function of the path alone to give to
// OpenMovingBrokenAside.
Opened OpenFile(const fs::path& path) {
  sqlite::Opened opened = sqlite::OpenStore(path, kTables, kCreateTables);
  return {opened.status, std::move(opened.db), std::move(opened.problem)};
}

// Runs a read-only query and hands each row to `row`; a failed read reads as no rows.
template <class Row>
void Query(sqlite3* db, const char* sql, std::string_view key, Row&& row) {
  sqlite::Statement statement;
  if (sqlite::Prepare(db, sql, statement) != SQLITE_OK) return;
  if (sqlite3_bind_parameter_count(statement.get()) > 0) sqlite::BindText(statement.get(), 1, key);
  while (sqlite3_step(statement.get()) == SQLITE_ROW) row(statement.get());
}

std::optional<int64_t> OptionalInt(sqlite3_stmt* row, int column) {
  // sqlite3_column_int64 turns NULL into 0, so the type is tested first to keep "no date" apart
  // from a date of 0.
  if (sqlite3_column_type(row, column) != SQLITE_INTEGER) return std::nullopt;
  return sqlite3_column_int64(row, column);
}

}  // namespace

ServicesStore::ServicesStore(fs::path path, sqlite::Connection db) : _path(std::move(path)), _db(std::move(db)) {}

ServicesStore::~ServicesStore() = default;

std::unique_ptr<ServicesStore> ServicesStore::OpenInMemory() {
  Opened opened = OpenFile(":memory:");
  std::unique_ptr<ServicesStore> store(new ServicesStore({}, std::move(opened.db)));
  std::string problem;
  if (!store->_db || !store->Prepare(problem)) std::abort();  // SQLite cannot even work in memory
  return store;
}

std::unique_ptr<ServicesStore> ServicesStore::Open(const fs::path& dir) {
  const auto inMemory = [](const std::string& why) {
    LogLine("services: " + why + "; game-services data is kept in memory only and will not survive this session");
    return OpenInMemory();
  };
  std::error_code dirError;
  fs::create_directories(dir, dirError);
  if (dirError) return inMemory("cannot create the data directory " + dir.string() + " (" + dirError.message() + ")");

  const fs::path path = dir / kFileName;
  std::string moved;
  Opened opened = OpenMovingBrokenAside(path, OpenFile, moved);
  if (!moved.empty()) LogLine("services: " + moved + " and starting with empty game-services data");
  // Checked apart from the move: a broken file may have been set aside and still no usable one
  // opened in its place.
  if (opened.status != sqlite::Status::Ready) return inMemory(opened.problem);
  std::unique_ptr<ServicesStore> store(new ServicesStore(path, std::move(opened.db)));
  std::string problem;
  if (!store->Prepare(problem)) return inMemory("cannot use " + path.string() + " (" + problem + ")");
  return store;
}

bool ServicesStore::Prepare(std::string& problem) {
  // Each upsert serves the first call and the later ones. With an unlock at 100 stored, another at
  // 200 keeps 100, while a row made by steps alone holds NULL and takes 200. The counters stop at
  // the largest int64: SQLite turns an overflowing integer sum such as 9223372036854775800 + 10
  // into a real, and min then picks the integer limit.
  const std::pair<sqlite::Statement*, const char*> statements[] = {
      {&_profile, "INSERT INTO profile(name, created_at) VALUES(?1, ?2) ON CONFLICT(name) DO NOTHING"},
      {&_unlock,
       "INSERT INTO achievements(id, steps, unlocked_at) VALUES(?1, 0, ?2) "
       "ON CONFLICT(id) DO UPDATE SET unlocked_at = coalesce(unlocked_at, excluded.unlocked_at)"},
      {&_increment,
       "INSERT INTO achievements(id, steps, unlocked_at) VALUES(?1, min(?2, 9223372036854775807), NULL) "
       "ON CONFLICT(id) DO UPDATE SET steps = min(steps + excluded.steps, 9223372036854775807)"},
      {&_event,
       "INSERT INTO events(id, count) VALUES(?1, ?2) "
       "ON CONFLICT(id) DO UPDATE SET count = min(count + excluded.count, 9223372036854775807)"},
      {&_post, "INSERT INTO scores(leaderboard, score, posted_at) VALUES(?1, ?2, ?3)"},
      {&_review, "INSERT INTO reviews(shown_at, answer) VALUES(?1, 0) RETURNING entry"},
      {&_answer, "UPDATE reviews SET answer = ?2 WHERE entry = ?1"},
  };
  // The first failure leaves the remaining statements unprepared; neither factory hands out such a
  // store.
  for (const auto& [statement, sql] : statements) {
    if (const int code = sqlite::Prepare(_db.get(), sql, *statement); code != SQLITE_OK) {
      problem = sqlite::ErrorText(_db.get(), code);
      return false;
    }
  }
  return true;
}

bool ServicesStore::Write(sqlite3_stmt* statement, std::string_view what) {
  // One statement in autocommit mode is one transaction: all of it is on disk, or none of it.
  std::string problem;
  if (sqlite::Run(_db.get(), statement, problem)) {
    StoredData::Written();
    return true;
  }
  LogLine("services: could not store " + std::string(what) + " (" + problem + ")");
  return false;
}

// A later sign-in under the same name runs into DO NOTHING: the first created_at is kept and the
// call still succeeds.
bool ServicesStore::EnsureProfile(std::string_view name, int64_t now) {
  sqlite::BindText(_profile.get(), 1, name);
  sqlite3_bind_int64(_profile.get(), 2, now);
  return Write(_profile.get(), "the player profile");
}

std::optional<int64_t> ServicesStore::ProfileCreated(std::string_view name) const {
  std::optional<int64_t> created;
  Query(_db.get(), "SELECT created_at FROM profile WHERE name = ?1", name,
        [&](sqlite3_stmt* row) { created = OptionalInt(row, 0); });
  return created;
}

// On an existing row only the date can change; steps already counted stay.
bool ServicesStore::UnlockAchievement(std::string_view id, int64_t now) {
  sqlite::BindText(_unlock.get(), 1, id);
  sqlite3_bind_int64(_unlock.get(), 2, now);
  return Write(_unlock.get(), "an achievement");
}

// Steps alone never unlock anything: unlocked_at stays NULL until UnlockAchievement is called.
bool ServicesStore::IncrementAchievement(std::string_view id, int64_t steps) {
  sqlite::BindText(_increment.get(), 1, id);
  sqlite3_bind_int64(_increment.get(), 2, steps);
  return Write(_increment.get(), "an achievement's steps");
}

bool ServicesStore::IncrementEvent(std::string_view id, uint32_t steps) {
  sqlite::BindText(_event.get(), 1, id);
  sqlite3_bind_int64(_event.get(), 2, steps);
  return Write(_event.get(), "an event");
}

// Every post adds a row, so equal and lower scores are kept too.
bool ServicesStore::PostScore(std::string_view leaderboard, int64_t score, int64_t now) {
  sqlite::BindText(_post.get(), 1, leaderboard);
  sqlite3_bind_int64(_post.get(), 2, score);
  sqlite3_bind_int64(_post.get(), 3, now);
  return Write(_post.get(), "a score");
}

int64_t ServicesStore::RecordReviewShown(int64_t shownAt) {
  sqlite3_bind_int64(_review.get(), 1, shownAt);
  // The entry comes back with the row: the writer thread may insert on the same connection.
  const int code = sqlite3_step(_review.get());
  // SQLite numbers these rows from 1, which leaves 0 free to mean failure.
  const int64_t entry = code == SQLITE_ROW ? sqlite3_column_int64(_review.get(), 0) : 0;
  // Receiving the row does not end the statement: it has to be stepped on to SQLITE_DONE before
  // the insert is committed. If that second step fails, the entry already read is dropped and 0 is
  // returned.
  const int finished = code == SQLITE_ROW ? sqlite3_step(_review.get()) : code;
  if (finished != SQLITE_DONE) {
    LogLine("services: could not store a review prompt (" + sqlite::ErrorText(_db.get(), finished) + ")");
  }
  // Done after a failure as well: the statement is used again for the next prompt, and one left
  // active would keep its transaction open.
  sqlite3_reset(_review.get());
  sqlite3_clear_bindings(_review.get());
  return finished == SQLITE_DONE ? entry : 0;
}

// An UPDATE that matches no entry is not an error in SQLite, so true does not prove that a row was
// changed.
bool ServicesStore::AnswerReview(int64_t entry, ReviewAnswer answer) {
  sqlite3_bind_int64(_answer.get(), 1, entry);
  sqlite3_bind_int(_answer.get(), 2, static_cast<int>(answer));
  return Write(_answer.get(), "a review answer");
}

std::map<std::string, ServicesStore::Achievement> ServicesStore::Achievements() const {
  std::map<std::string, Achievement> all;
  Query(_db.get(), "SELECT id, steps, unlocked_at FROM achievements", {}, [&](sqlite3_stmt* row) {
    all[sqlite::ColumnText(row, 0)] = {sqlite3_column_int64(row, 1), OptionalInt(row, 2)};
  });
  return all;
}

int64_t ServicesStore::EventCount(std::string_view id) const {
  // Stays 0 when there is no row, so an event never counted and a failed read look the same.
  int64_t count = 0;
  Query(_db.get(), "SELECT count FROM events WHERE id = ?1", id,
        [&](sqlite3_stmt* row) { count = sqlite3_column_int64(row, 0); });
  return count;
}

std::map<std::string, int64_t> ServicesStore::EventCounts() const {
  std::map<std::string, int64_t> all;
  Query(_db.get(), "SELECT id, count FROM events", {},
        [&](sqlite3_stmt* row) { all[sqlite::ColumnText(row, 0)] = sqlite3_column_int64(row, 1); });
  return all;
}

std::vector<ServicesStore::Score> ServicesStore::Scores(std::string_view leaderboard) const {
  std::vector<Score> all;
  Query(_db.get(), "SELECT entry, score, posted_at FROM scores WHERE leaderboard = ?1 ORDER BY entry", leaderboard,
        [&](sqlite3_stmt* row) {
          all.push_back({sqlite3_column_int64(row, 0), sqlite3_column_int64(row, 1), sqlite3_column_int64(row, 2)});
        });
  return all;
}

std::vector<ServicesStore::Review> ServicesStore::Reviews() const {
  std::vector<Review> all;
  Query(_db.get(), "SELECT shown_at, answer FROM reviews ORDER BY entry", {}, [&](sqlite3_stmt* row) {
    // Tested before the cast: a stored 3 becomes Star3, while 7 has no enumerator and reads as
    // NotNow.
    const int answer = sqlite3_column_int(row, 1);
    all.push_back({sqlite3_column_int64(row, 0),
                   answer >= 0 && answer <= 5 ? static_cast<ReviewAnswer>(answer) : ReviewAnswer::NotNow});
  });
  return all;
}

}  // namespace platform
