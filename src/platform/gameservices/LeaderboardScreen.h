#pragma once
#include <string>
#include <vector>

#include "platform/gameservices/ServicesScreen.h"
#include "platform/gameservices/ServicesStore.h"

namespace platform {

// The game's leaderboard: the ten best runs with their dates, the best one highlighted, and the
// last run's rank among all of them.
class LeaderboardScreen : public ServicesScreen {
 public:
  static constexpr size_t SHOWN = 10;

  explicit LeaderboardScreen(const ServicesStore& store);
  std::string Title() const override { return "the leaderboard"; }

  // The runs best first (ties: the earlier run first), and the rank (1 = best) of a run.
  static std::vector<ServicesStore::Score> Ranked(std::vector<ServicesStore::Score> scores);
  static size_t RankOf(const std::vector<ServicesStore::Score>& ranked, int64_t entry);

 protected:
  std::string TitleKey() const override { return "services.leaderboard.title"; }
  void DrawBody(OverlayPainter& paint) override;

 private:
  std::vector<ServicesStore::Score> _ranked;
  int64_t _lastEntry = 0;
};

}  // namespace platform
