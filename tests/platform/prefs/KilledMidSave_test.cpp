// Killed while saving: a writer process saves preferences and posts game-services scores as fast
// as it can, reporting each write that returned success, and is killed at a random moment, over
// and over on the same data dir. After every kill, everything it reported saved is there, and
// nothing was moved aside as unreadable. MOODCUT_KILL_CYCLES asks for a longer run than CI's.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <sstream>
#include <thread>

#include "platform/gameservices/ServicesStore.h"
#include "platform/prefs/PrefsDatabase.h"
#include "platform/prefs/PrefsTestSupport.h"

namespace {

using namespace platform;
using prefs_test::TempDir;
namespace fs = std::filesystem;

constexpr const char* kLeaderboard = "leaderboard_kills";

// What the writer reported saved before it died: the last preference counter and every score.
struct Reported {
  int prefs = 0;
  long long scores = 0;  // scores are 1, 2, 3, ... so the last one says how many were posted
};

[[noreturn]] void Writer(const fs::path& dir, int firstPrefs, long long firstScore, int pipeOut) {
  std::unique_ptr<PrefsDatabase> prefs = PrefsDatabase::Open(dir);
  std::unique_ptr<ServicesStore> services = ServicesStore::Open(dir);
  auto report = [pipeOut](char kind, long long value) {
    const std::string line = kind + std::to_string(value) + "\n";
    if (write(pipeOut, line.data(), line.size()) < 0) _exit(3);
  };
  report('r', 0);  // open, about to write
  for (int i = 1;; ++i) {
    const int counter = firstPrefs + i;
    prefs->SetInt("counter", counter);
    // Values of changing size, so pages split and merge under the kills.
    prefs->SetString("note", std::string(static_cast<size_t>(counter % 3000), 'n'));
    prefs->SetInt("kills", counter);
    if (prefs->Save()) report('p', counter);
    if (services->PostScore(kLeaderboard, firstScore + i, 1700000000 + i)) report('s', firstScore + i);
  }
}

// Starts the writer, kills it after `delay`, and reads what it reported.
Reported RunAndKill(const fs::path& dir, const Reported& before, std::chrono::microseconds delay) {
  int fds[2];
  EXPECT_EQ(pipe(fds), 0);
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    Writer(dir, before.prefs, before.scores, fds[1]);
  }
  close(fds[1]);
  // Wait for the writer to have its stores open, then give it the delay before the kill.
  char first = 0;
  EXPECT_EQ(read(fds[0], &first, 1), 1);
  std::this_thread::sleep_for(delay);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own, status " << status;
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
  close(fds[0]);
  Reported reported = before;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.size() < 2 || lines.eof()) continue;  // a line cut by the kill was never reported
    if (line[0] == 'p') reported.prefs = std::stoi(line.substr(1));
    if (line[0] == 's') reported.scores = std::stoll(line.substr(1));
  }
  return reported;
}

TEST(KilledMidSave, NothingReportedSavedIsLostAndNothingIsMovedAside) {
  const char* asked = std::getenv("MOODCUT_KILL_CYCLES");
  const int cycles = asked && *asked ? std::atoi(asked) : 30;
  TempDir dir;
  prefs_test::LogCapture quiet;
  {
    auto prefs = PrefsDatabase::Open(dir.path());
    prefs->SetString("current_weapon", "katana");  // written once, before any kill, as is score 1
    ASSERT_TRUE(prefs->Save());
    ASSERT_TRUE(ServicesStore::Open(dir.path())->PostScore(kLeaderboard, 1, 1700000000));
  }
  std::mt19937 random(14);
  Reported reported;
  reported.scores = 1;
  for (int cycle = 0; cycle < cycles; ++cycle) {
    const Reported before = reported;
    reported = RunAndKill(dir.path(), before, std::chrono::microseconds(random() % 60000));

    const std::unique_ptr<PrefsDatabase> prefs = PrefsDatabase::Open(dir.path());
    // A save is all or nothing: the counter may be one ahead of the last report (killed after
    // the commit, before the report), never behind it, and the keys of one save agree.
    const int counter = prefs->GetInt("counter");
    ASSERT_GE(counter, reported.prefs) << "cycle " << cycle;
    ASSERT_LE(counter, reported.prefs + 1) << "cycle " << cycle;
    ASSERT_EQ(prefs->GetInt("kills"), counter) << "cycle " << cycle;
    ASSERT_EQ(prefs->GetString("note").size(), static_cast<size_t>(counter % 3000)) << "cycle " << cycle;
    ASSERT_EQ(prefs->GetString("current_weapon"), "katana") << "cycle " << cycle;
    reported.prefs = counter;

    const std::unique_ptr<ServicesStore> services = ServicesStore::Open(dir.path());
    const auto scores = services->Scores(kLeaderboard);
    ASSERT_GE(static_cast<long long>(scores.size()), reported.scores) << "cycle " << cycle;
    ASSERT_LE(static_cast<long long>(scores.size()), reported.scores + 1) << "cycle " << cycle;
    for (size_t i = 0; i < scores.size(); ++i) ASSERT_EQ(scores[i].score, static_cast<long long>(i) + 1);
    reported.scores = static_cast<long long>(scores.size());
  }
  for (const auto& entry : fs::directory_iterator(dir.path()))
    EXPECT_EQ(entry.path().filename().string().find("broken"), std::string::npos) << entry.path();
  // The writer does nothing but write, so the kills land in the middle of saves; it must have
  // got some done for the check to mean anything.
  EXPECT_GT(reported.prefs, 0);
  EXPECT_GT(reported.scores, 0);
  RecordProperty("kills", cycles);
  RecordProperty("prefsSaves", reported.prefs);
  RecordProperty("scoresPosted", static_cast<int>(reported.scores));
}

}  // namespace
