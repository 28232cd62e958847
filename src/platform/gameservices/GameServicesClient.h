#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class ServicesStore;

// The local game-services client: a player profile on this machine instead of an account, and
// achievements, event counters and a leaderboard kept in the services store. The calls are the
// ones a phone's client offers; each is traced ("services.*"). Offline (the host's --offline),
// sign-in fails, so that the game's failure paths can be seen.
//
// Every report is one durable write, and a disk's sync can take longer than a frame, so the host
// has them written on a thread of the client's own: the call returns at once, and its outcome
// (trace line and callback) comes at a later frame's Sync(), on the frame loop. Lockstep (frames
// of a fixed length: headless, or --dt in a window), Sync() waits for every write handed over
// before it, so the same input gives the same trace; FreeRunning (a window's real-time frames)
// hands over only what is done. Without a thread (Immediate, the default) the outcome
// comes before the call returns. Inline, for builds without threads, writes inside the next
// Sync() on the frame loop, so outcomes come when lockstep's do. Sign-in and the profile are
// written at once in every mode.
class GameServicesClient {
 public:
  enum class SignInStatus { Success, Canceled, NetworkError };
  enum class Screen { Achievements, Leaderboard };
  using Done = std::function<void(bool success)>;

  enum class Pacing { Immediate, Lockstep, FreeRunning, Inline };

  explicit GameServicesClient(ServicesStore& store, bool offline = false, Pacing pacing = Pacing::Immediate);
  ~GameServicesClient();
  GameServicesClient(const GameServicesClient&) = delete;
  GameServicesClient& operator=(const GameServicesClient&) = delete;

  // The client the host installed, or one over a store in memory when there is none.
  static GameServicesClient& Current();
  // Not owned; nullptr uninstalls. A client uninstalls itself when destroyed.
  static void Install(GameServicesClient* client);

  // Makes this the provider of the calls below; before it, every call fails or does nothing.
  void Activate();
  void SignIn(std::function<void(SignInStatus)> done);
  void LocalUserSignIn(Done done);
  bool IsSignedIn() const { return _signedIn; }

  // Unknown identifiers (not in the catalogue, when there is one) fail, as on the real console.
  void UnlockAchievement(const std::string& id, Done done);
  void IncrementAchievement(const std::string& id, int steps, Done done);
  void IncrementEvent(const std::string& id, uint32_t steps);
  void ReportScore(int64_t score, const std::string& leaderboardId, Done done);

  // Once a frame, on the frame loop: the outcomes of the writes that are done.
  void Sync();

  // Opens the client's own screen over the game (only when signed in).
  void ShowAchievementsUI();
  void ShowLeaderboardUI();

  // Who draws the screens; tests may replace it. The default is ServicesScreen.
  using Presenter = std::function<void(Screen, GameServicesClient&)>;
  void SetPresenter(Presenter presenter) { _presenter = std::move(presenter); }

  ServicesStore& Store() { return _store; }
  Pacing pacing() const { return _pacing; }
  // Seconds since 1970, for the dates kept; tests may fix it.
  int64_t Now() const;
  void SetClock(std::function<int64_t()> clock) { _clock = std::move(clock); }

  static constexpr const char* kLocalPlayer = "Player";

 private:
  bool Usable() const { return _active && _signedIn; }
  void Show(Screen screen, const char* name);
  // Runs `write` (on the writer thread when there is one), then `outcome` with its result on the
  // frame loop. A report that cannot be made at all goes straight to `outcome(false)`.
  void Submit(std::function<bool(ServicesStore&)> write, std::function<void(bool)> outcome);

  ServicesStore& _store;
  bool _offline;
  const Pacing _pacing;
  bool _active = false;
  bool _signedIn = false;
  Presenter _presenter;
  std::function<int64_t()> _clock;
  std::unique_ptr<class WriterThread> _writer;  // null: Immediate or Inline
  std::vector<std::pair<std::function<bool(ServicesStore&)>, std::function<void(bool)>>> _inlineWrites;
};

}  // namespace platform
