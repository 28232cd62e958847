#pragma once
#include <cstdint>
#include <string>

#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"

// The one class that talks to the game-services client. Signs the player in when first started;
// every report checks the sign-in first and is dropped when signed out (nothing is queued or
// retried), and every outcome is one line in the developer log.
class PlayServices : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<PlayServices>&) {}

  void Start() override { AuthenticateUser(); }

  static void UnlockAchievement(const std::string& achievementId);
  static void IncrementAchievement(const std::string& achievementId, int stepsToIncrement);
  static void ShowAchievementsUI();
  static void AddScoreToLeaderboard(const std::string& leaderboardId, int64_t score);
  static void ShowLeaderboardsUI();
  static void IncrementEvent(const std::string& eventId, int stepsToIncrement);

 private:
  void AuthenticateUser();
};
