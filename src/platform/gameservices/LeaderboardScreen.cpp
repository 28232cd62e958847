/*
 * Shows the first leaderboard of the catalogue from scores read once, at construction. The last
 * element in the store's order is taken as the latest run, and its entry number is remembered
 * because sorting loses that position. Drawing then finds the run by that number to show its score
 * and its rank among all runs, even when it falls below the visible rows.
 */
#include "platform/gameservices/LeaderboardScreen.h"

#include <algorithm>

#include "platform/gameservices/ScreenText.h"
#include "platform/gameservices/ServicesCatalogue.h"
#include "platform/localization/Localization.h"
#include "platform/overlay/OverlayPainter.h"

namespace platform {

namespace {
constexpr float kRowHeight = 110, kRowGap = 12, kRowsTop = 470;
constexpr Color kBestRow{0.22f, 0.27f, 0.45f, 1};
}  // namespace

// Sorts its own copy, so a caller that passes an lvalue keeps its order. The stable sort is what
// leaves equal scores in their incoming order.
std::vector<ServicesStore::Score> LeaderboardScreen::Ranked(std::vector<ServicesStore::Score> scores) {
  std::stable_sort(scores.begin(), scores.end(), [](const auto& a, const auto& b) { return a.score > b.score; });
  return scores;
}

// Counts strictly higher scores, so ranks skip after a tie: 90, 70, 70, 50 rank 1, 2, 2, 4. An
// entry that is not in the list gives 0.
size_t LeaderboardScreen::RankOf(const std::vector<ServicesStore::Score>& ranked, int64_t entry) {
  const auto run = std::find_if(ranked.begin(), ranked.end(), [&](const auto& s) { return s.entry == entry; });
  if (run == ranked.end()) return 0;
  // Equal scores share the better rank.
  return 1 + static_cast<size_t>(std::count_if(ranked.begin(), ranked.end(),
                                               [&](const auto& s) { return s.score > run->score; }));
}

LeaderboardScreen::LeaderboardScreen(const ServicesStore& store) {
  const auto& boards = ServicesCatalogue::Current().leaderboards;
  if (boards.empty()) return;
  std::vector<ServicesStore::Score> scores = store.Scores(boards.front().id);
  // Has to be read before the scores are moved away below.
  if (!scores.empty()) _lastEntry = scores.back().entry;
  _ranked = Ranked(std::move(scores));
}

void LeaderboardScreen::DrawBody(OverlayPainter& paint) {
  if (_ranked.empty()) {
    paint.Label(Localization::Text("services.no_runs"), {60, kBodyTop, 960, 200}, 48, kDim);
    return;
  }
  paint.Label(ScreenText("services.best", {std::to_string(_ranked.front().score)}), {60, kBodyTop, 960, 70}, 48, kGold,
              TextAlign::MiddleLeft);
  const std::string total = std::to_string(_ranked.size());
  // Found whenever the list is not empty, since _lastEntry came from these same scores; that is
  // why last is used without an end check.
  const auto last = std::find_if(_ranked.begin(), _ranked.end(), [&](const auto& s) { return s.entry == _lastEntry; });
  paint.Label(ScreenText("services.last", {std::to_string(last->score), std::to_string(RankOf(_ranked, _lastEntry)), total}),
              {60, kBodyTop + 75, 960, 60}, 36, kDim, TextAlign::MiddleLeft);
  float y = kRowsTop;
  for (size_t i = 0; i < _ranked.size() && i < SHOWN; ++i) {
    const ServicesStore::Score& run = _ranked[i];
    // Goes by position, so a run tied with the first is not highlighted.
    const bool best = i == 0;
    const Color color = best ? kGold : kText;
    paint.Fill({60, y, 960, kRowHeight}, best ? kBestRow : kRow);
    // Uses the rank rather than i + 1, so tied runs show the same number.
    paint.Label(std::to_string(RankOf(_ranked, run.entry)), {90, y, 110, kRowHeight}, 50, color);
    paint.Label(ScreenText("services.kills", {std::to_string(run.score)}), {230, y, 420, kRowHeight}, 50, color,
                TextAlign::MiddleLeft);
    paint.Label(FormatDate(run.postedAt), {650, y, 340, kRowHeight}, 36, kDim, TextAlign::MiddleRight);
    y += kRowHeight + kRowGap;
  }
}

}  // namespace platform
