/*
 * Finds the leaderboard's identifier by operation name and posts the score under it; an empty
 * identifier posts nothing.
 */
#include "services/Leaderboards.h"

#include <cstdint>
#include <string>

#include "services/PlayServices.h"
#include "services/ServicesIds.h"

void Leaderboards::SendToLeaderboard(int score) {
  const std::string id = ServicesIds::Leaderboard("SendToLeaderboard");
  if (!id.empty()) PlayServices::AddScoreToLeaderboard(id, static_cast<int64_t>(score));
}
