/*
 * Wraps the game-services client in calls that can be made without knowing whether the player is
 * signed in. The reporting methods return at once when signed out, so a report made before the
 * sign-in from Start completes is lost. The two Show methods instead try a sign-in and open their
 * screen only if it succeeds.
 */
#include "services/PlayServices.h"

#include "platform/core/Log.h"
#include "platform/gameservices/GameServicesClient.h"

MOODCUT_COMPONENT(PlayServices);

namespace {

using platform::GameServicesClient;
using platform::TraceLogLine;

GameServicesClient& Client() { return GameServicesClient::Current(); }

// The client's callbacks may come from another thread on a phone: they only log.
GameServicesClient::Done LogOutcome(const char* success, const char* failure) {
  // Captures the bare pointers, not copies of the text, so both must outlive the request; string
  // literals do.
  return [success, failure](bool ok) { TraceLogLine(ok ? success : failure); };
}

}  // namespace

void PlayServices::AuthenticateUser() {
  Client().Activate();
  // This sign-in's status is ignored; only the outcome of the LocalUserSignIn below is logged.
  Client().SignIn([](GameServicesClient::SignInStatus) {});
  Client().LocalUserSignIn(
      LogOutcome("Logged in to Google Play Games Services", "Unable to sign in to Google Play Games Services"));
}

void PlayServices::UnlockAchievement(const std::string& achievementId) {
  if (!Client().IsSignedIn()) return;
  Client().UnlockAchievement(achievementId, LogOutcome("Unlocked achievement", "Unable to unlocked achievement"));
}

void PlayServices::IncrementAchievement(const std::string& achievementId, int stepsToIncrement) {
  if (!Client().IsSignedIn()) return;
  Client().IncrementAchievement(achievementId, stepsToIncrement,
                                LogOutcome("Incremented achievement", "Unable to increment achievement"));
}

void PlayServices::AddScoreToLeaderboard(const std::string& leaderboardId, int64_t score) {
  if (!Client().IsSignedIn()) return;
  Client().ReportScore(score, leaderboardId,
                       LogOutcome("Posted new score to leaderboard", "Unable to post new score to leaderboard"));
}

void PlayServices::IncrementEvent(const std::string& eventId, int stepsToIncrement) {
  if (!Client().IsSignedIn()) return;
  // The client counts in unsigned steps: a negative count would wrap to billions.
  if (stepsToIncrement < 0) return;
  Client().IncrementEvent(eventId, static_cast<uint32_t>(stepsToIncrement));
  // No callback is passed for events, so this line says the call was made, not that the service
  // accepted it.
  TraceLogLine("Increment Event");
}

void PlayServices::ShowAchievementsUI() {
  if (Client().IsSignedIn()) return Client().ShowAchievementsUI();
  // A failed sign-in here opens nothing and logs nothing.
  Client().LocalUserSignIn([](bool ok) {
    // Runs once the sign-in has finished, possibly well after this method returned, so it captures
    // nothing and fetches the client anew.
    if (ok) Client().ShowAchievementsUI();
  });
}

void PlayServices::ShowLeaderboardsUI() {
  if (Client().IsSignedIn()) return Client().ShowLeaderboardUI();
  Client().LocalUserSignIn([](bool ok) {
    if (ok) Client().ShowLeaderboardUI();
  });
}
