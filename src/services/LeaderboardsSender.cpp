/*
 * Claims the slot shared by the type before joining the end-of-session channel, so only its holder
 * forwards scores.
 */
#include "services/LeaderboardsSender.h"

#include "run/Score.h"
#include "services/Leaderboards.h"

MOODCUT_COMPONENT(LeaderboardsSender);

void LeaderboardsSender::Awake() {
  if (_slot.Claim(this)) JoinOnce(Score::onEndSession, &LeaderboardsSender::SendToLeaderBoard);
}

void LeaderboardsSender::SendToLeaderBoard(int score) { Leaderboards::SendToLeaderboard(score); }
