/*
 * Turns achievement, event and score reports into a write and an outcome, which Submit runs
 * according to the pacing. The arguments and the permission to write are captured when the report
 * is made, so a sign-in that happens before a deferred write does not change its result. A refused
 * report takes the same path with a false result, so its trace line and callback keep their place
 * in the order. Activate and then LocalUserSignIn must come before reports can succeed, and in the
 * modes that defer outcomes Sync has to be called to deliver them.
 */
#include "platform/gameservices/GameServicesClient.h"

#include <chrono>
#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/Trace.h"
#include "platform/core/WriterThread.h"
#include "platform/gameservices/ServicesCatalogue.h"
#include "platform/gameservices/ServicesScreen.h"
#include "platform/gameservices/ServicesStore.h"

namespace platform {

namespace {

GameServicesClient*& InstalledClient() {
  static GameServicesClient* client = nullptr;
  return client;
}

void Call(const GameServicesClient::Done& done, bool success) {
  if (done) done(success);
}

}  // namespace

GameServicesClient::GameServicesClient(ServicesStore& store, bool offline, Pacing pacing)
    : _store(store), _offline(offline), _pacing(pacing), _presenter(ServicesScreen::Open) {
  // Only these two modes get a thread; otherwise _writer stays null, which Submit and Sync test
  // for.
  if (pacing == Pacing::Lockstep || pacing == Pacing::FreeRunning) _writer = std::make_unique<WriterThread>();
}

GameServicesClient::~GameServicesClient() {
  // Another client may have been installed since, so only this one's own registration is removed.
  if (InstalledClient() == this) InstalledClient() = nullptr;
  _writer.reset();  // finishes every write handed over; their outcomes are not reported any more
  // Inline writes still waiting for a Sync are made now so that they are not lost; their callbacks
  // are dropped.
  for (auto& [write, outcome] : _inlineWrites) write(_store);
}

void GameServicesClient::Submit(std::function<bool(ServicesStore&)> write, std::function<void(bool)> outcome) {
  if (_writer)
    return _writer->Submit([write = std::move(write), &store = _store] { return write(store); }, std::move(outcome));
  // Nothing is written yet: the pair waits for the next Sync or the destructor.
  if (_pacing == Pacing::Inline) {
    _inlineWrites.emplace_back(std::move(write), std::move(outcome));
    return;
  }
  outcome(write(_store));
}

void GameServicesClient::Sync() {
  if (_pacing == Pacing::Inline) {
    // Every write handed over, then their outcomes, as a lockstep writer's come.
    std::vector<std::function<void()>> outcomes;
    // The queue is emptied before anything runs, so a report made from an outcome callback lands
    // in a fresh queue and is handled by the next Sync.
    for (auto& [write, outcome] : std::exchange(_inlineWrites, {})) {
      const bool ok = write(_store);
      outcomes.push_back([done = std::move(outcome), ok] { done(ok); });
    }
    for (const auto& outcome : outcomes) outcome();
    return;
  }
  if (!_writer) return;
  // The argument tells Collect whether to wait for pending writes (Lockstep) or take just the
  // finished ones.
  for (const auto& outcome : _writer->Collect(_pacing == Pacing::Lockstep)) outcome();
}

GameServicesClient& GameServicesClient::Current() {
  if (GameServicesClient* client = InstalledClient()) return *client;
  // Declared before the client that refers to it, so it is built first and destroyed last.
  static const std::unique_ptr<ServicesStore> memory = ServicesStore::OpenInMemory();
  static GameServicesClient fallback(*memory);
  return fallback;
}

void GameServicesClient::Install(GameServicesClient* client) { InstalledClient() = client; }

int64_t GameServicesClient::Now() const {
  if (_clock) return _clock();
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void GameServicesClient::Activate() { _active = true; }

// Only reports a status: _signedIn is set by LocalUserSignIn, so after this call alone reports are
// still refused.
void GameServicesClient::SignIn(std::function<void(SignInStatus)> done) {
  // The client's own sign-in: the same local profile as the local user's.
  const SignInStatus status = _active && !_offline ? SignInStatus::Success : SignInStatus::NetworkError;
  if (done) done(status);
}

void GameServicesClient::LocalUserSignIn(Done done) {
  // Short-circuiting leaves the store untouched when inactive or offline. A failed repeat
  // overwrites an earlier success, so the player is signed out again.
  _signedIn = _active && !_offline && _store.EnsureProfile(kLocalPlayer, Now());
  Trace::Platform("services.signIn", nlohmann::json::array({_signedIn}));
  Call(done, _signedIn);
}

void GameServicesClient::UnlockAchievement(const std::string& id, Done done) {
  const ServicesCatalogue& catalogue = ServicesCatalogue::Current();
  // An empty achievement list accepts any id; otherwise the id must be listed.
  const bool known = catalogue.achievements.empty() || catalogue.FindAchievement(id);
  const int64_t now = Now();
  // The capture works out ok right here, on the calling thread; the write only reads the copy.
  Submit([id, now, ok = Usable() && known](ServicesStore& store) { return ok && store.UnlockAchievement(id, now); },
         [id, done](bool ok) {
           Trace::Platform("services.unlock", nlohmann::json::array({id, ok}));
           Call(done, ok);
         });
}

void GameServicesClient::IncrementAchievement(const std::string& id, int steps, Done done) {
  const ServicesCatalogue& catalogue = ServicesCatalogue::Current();
  const bool known = catalogue.achievements.empty() || catalogue.FindAchievement(id);
  // Zero or negative steps count as a failure and do not reach the store.
  Submit([id, steps, ok = Usable() && known && steps > 0](ServicesStore& store) {
           return ok && store.IncrementAchievement(id, steps);
         },
         [id, steps, done](bool ok) {
           Trace::Platform("services.increment", nlohmann::json::array({id, steps, ok}));
           Call(done, ok);
         });
}

void GameServicesClient::IncrementEvent(const std::string& id, uint32_t steps) {
  const ServicesCatalogue& catalogue = ServicesCatalogue::Current();
  const bool known = catalogue.events.empty() || catalogue.HasEvent(id);
  // No callback: an event the console does not know, or one that cannot be stored, is lost quietly.
  Submit([id, steps, ok = Usable() && known](ServicesStore& store) { return ok && store.IncrementEvent(id, steps); },
         [id, steps](bool ok) { Trace::Platform("services.event", nlohmann::json::array({id, steps, ok})); });
}

void GameServicesClient::ReportScore(int64_t score, const std::string& leaderboardId, Done done) {
  const ServicesCatalogue& catalogue = ServicesCatalogue::Current();
  const bool known = catalogue.leaderboards.empty() || catalogue.FindLeaderboard(leaderboardId);
  // Taken now, so a run keeps the time it was reported at, however late it is written.
  const int64_t now = Now();
  Submit([leaderboardId, score, now, ok = Usable() && known](ServicesStore& store) {
           return ok && store.PostScore(leaderboardId, score, now);
         },
         [leaderboardId, score, done](bool ok) {
           Trace::Platform("services.post", nlohmann::json::array({leaderboardId, score, ok}));
           Call(done, ok);
         });
}

void GameServicesClient::ShowAchievementsUI() { Show(Screen::Achievements, "achievements"); }
void GameServicesClient::ShowLeaderboardUI() { Show(Screen::Leaderboard, "leaderboard"); }

void GameServicesClient::Show(Screen screen, const char* name) {
  // Before sign-in the request is dropped without a trace line.
  if (!Usable()) return;
  Trace::Platform("services.show", nlohmann::json::array({name}));
  if (_presenter) _presenter(screen, *this);
}

}  // namespace platform
