#pragma once

// The game's one leaderboard: the kills of each run.
class Leaderboards {
 public:
  static void SendToLeaderboard(int score);
};
