#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/SqliteFile.h"

namespace platform {

// What the local game services and the review service keep for the player, in
// `DIR/services.sqlite`: the profile, achievements with their dates, event counters, every posted
// leaderboard score with its date, and the review prompts with their answers. Every write is one
// durable transaction that is on disk when it returns true; a failed write changes nothing.
// Times are seconds since 1970 (UTC).
class ServicesStore {
 public:
  static constexpr std::string_view kFileName = "services.sqlite";

  // Opens (or creates) `dir/services.sqlite`. Never fails: a file that cannot be read is moved
  // aside (kept, never deleted) and replaced by an empty one, and when no file can be used at all
  // the data lives in memory for this session. Each of these says so in the log.
  static std::unique_ptr<ServicesStore> Open(const std::filesystem::path& dir);
  static std::unique_ptr<ServicesStore> OpenInMemory();

  ServicesStore(const ServicesStore&) = delete;
  ServicesStore& operator=(const ServicesStore&) = delete;
  ~ServicesStore();

  struct Achievement {
    int64_t steps = 0;
    std::optional<int64_t> unlockedAt;  // the first unlock; a repeated unlock keeps it
  };
  struct Score {
    int64_t entry = 0;  // in posting order
    int64_t score = 0;
    int64_t postedAt = 0;
  };
  enum class ReviewAnswer { NotNow = 0, Star1 = 1, Star2, Star3, Star4, Star5 };
  struct Review {
    int64_t shownAt = 0;
    ReviewAnswer answer = ReviewAnswer::NotNow;
  };

  // The local player, made at the first sign-in; its creation time.
  bool EnsureProfile(std::string_view name, int64_t now);
  std::optional<int64_t> ProfileCreated(std::string_view name) const;

  bool UnlockAchievement(std::string_view id, int64_t now);
  bool IncrementAchievement(std::string_view id, int64_t steps);
  bool IncrementEvent(std::string_view id, uint32_t steps);
  bool PostScore(std::string_view leaderboard, int64_t score, int64_t now);
  // A prompt shown: kept at once as "not now", so that one left open when the game quits counts
  // too. Returns its entry for the answer, 0 when it could not be stored.
  int64_t RecordReviewShown(int64_t shownAt);
  bool AnswerReview(int64_t entry, ReviewAnswer answer);

  std::map<std::string, Achievement> Achievements() const;
  int64_t EventCount(std::string_view id) const;
  std::map<std::string, int64_t> EventCounts() const;
  std::vector<Score> Scores(std::string_view leaderboard) const;
  std::vector<Review> Reviews() const;

  // Where the data is kept; empty when it lives in memory only.
  const std::filesystem::path& FilePath() const { return _path; }

 private:
  ServicesStore(std::filesystem::path path, sqlite::Connection db);
  bool Prepare(std::string& problem);
  // Runs one prepared write with its bindings already made, as one transaction; logs a failure.
  bool Write(sqlite3_stmt* statement, std::string_view what);

  std::filesystem::path _path;
  sqlite::Connection _db;  // declared first: closed after every statement is finalized
  sqlite::Statement _profile, _unlock, _increment, _event, _post, _review, _answer;
};

}  // namespace platform
