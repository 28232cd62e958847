#pragma once
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "services/SenderSlot.h"

// Posts each run's kills to the leaderboard. Joins its channel when created, for good.
class LeaderboardsSender : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<LeaderboardsSender>&) {}

  void Awake() override;
  // Frees the slot however it goes, a world torn down without destroy callbacks included.
  ~LeaderboardsSender() override { _slot.Release(this); }

  void SendToLeaderBoard(int score);

 private:
  static inline SenderSlot _slot{"LeaderboardsSender"};
};
