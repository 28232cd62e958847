/*
 * Keeps the lifetime kill and gem totals next to the counts of the current run, and stores each
 * total together with its ScoreChecker record. Start loads the totals, AddPoints raises total and
 * run count on each kill event, and Emoji::onMiss leads to GameOver, which shows the run's
 * results, raises the events and saves. The run counts stay until the next UI::onGameStart,
 * because MultiplyPoints works from them after the run has ended.
 */
#include "run/Score.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Text.h"
#include "run/Emoji.h"
#include "run/ScoreChecker.h"
#include "run/UI.h"

MOODCUT_COMPONENT(Score);

namespace {

// The icons of the results texts.
constexpr int KILLS_ICON = 0;
constexpr int GEMS_ICON = 1;
constexpr float POP_HOLD_SECONDS = 0.1f;

std::string WithIcon(int amount, int icon) { return fmt::format(fmt::runtime("{0} <sprite={1}>"), amount, icon); }

}  // namespace

void Score::Describe(platform::TypeBuilder<Score>& t) {
  t.Field("_gemsPrefs", &Score::_gemsPrefs)
      .Field("_killsPrefs", &Score::_killsPrefs)
      .Field("_gemsTransform", &Score::_gemsTransform)
      .Field("_gemsText", &Score::_gemsText)
      .Field("_killsTransform", &Score::_killsTransform)
      .Field("_killsText", &Score::_killsText)
      .Field("_sessionGemsText", &Score::_sessionGemsText)
      .Field("_sessionKillsText", &Score::_sessionKillsText)
      .Field("_scoreCap", &Score::_scoreCap)
      .Field("_initialScale", &Score::_initialScale)
      .Field("_finalScale", &Score::_finalScale)
      .Field("_speed", &Score::_speed);
  t.Method("UpdateGems", &Score::UpdateGems).Method("MultiplyPoints", &Score::MultiplyPoints);
}

// Score lives as long as the game scene and never leaves its channels; a second enabling joins
// nothing more, so a kill is never counted twice.
void Score::OnEnable() {
  JoinOnce(UI::onGameStart, &Score::Reset);
  JoinOnce(Emoji::onKill, &Score::AddPoints);
  JoinOnce(Emoji::onMiss, &Score::GameOver);
}

void Score::Start() {
  // This must come before the loads: with an unreadable hashing key each check would fail and both
  // totals would be reset.
  ScoreChecker::RepairKey({_killsPrefs, _gemsPrefs});
  Load(_killsPrefs, kills);
  Load(_gemsPrefs, gems);
  Show(_killsText, kills);
  Show(_gemsText, gems);
}

void Score::Load(const std::string& key, int& total) {
  const int stored = platform::PrefsStore::GetInt(key);
  if (stored <= 0) return;
  // A failed check on one total costs both: if 40 kills passed and the gems then fail, the kills
  // go back to 0 as well.
  if (ScoreChecker::Agrees(key, stored)) {
    total = stored;
    return;
  }
  // Both stored totals are gone now, so neither may live on in memory to be stored again.
  ScoreChecker::Reset({_killsPrefs, _gemsPrefs});
  kills = 0;
  gems = 0;
}

void Score::AddPoints(Emotion emotion) {
  auto add = [this](int& total, int& session, platform::Text* text, platform::SceneObject* display) {
    // Total and run count stop at the cap separately, so a full total still lets the run count
    // grow.
    if (total < _scoreCap) ++total;
    Show(text, total);
    Pop(display);
    if (session < _scoreCap) ++session;
  };
  if (emotion == Emotion::Gem) add(gems, _sessionGems, _gemsText, _gemsTransform);
  if (emotion == Emotion::Enemy) add(kills, _sessionKills, _killsText, _killsTransform);
}

void Score::Reset() {
  _sessionGems = 0;
  _sessionKills = 0;
}

void Score::GameOver() {
  ShowRunResults(1);
  onEndSession.Raise(_sessionKills);
  // True marks the run's own counts; MultiplyPoints raises false with only the extra. For 5 gems
  // and 12 kills tripled, the events carry 5 and 12, then 10 and 24, which add up to 15 and 36.
  onScoreUpdate.Raise(_sessionGems, _sessionKills, true);
  Save();
}

void Score::Save() {
  // A kind with no haul in this run is not written. Where a total is written, its check must be
  // recorded with the same value, or the next load would reject it.
  if (_sessionGems > 0) {
    platform::PrefsStore::SetInt(_gemsPrefs, gems);
    ScoreChecker::Record(_gemsPrefs, gems);
  }
  if (_sessionKills > 0) {
    platform::PrefsStore::SetInt(_killsPrefs, kills);
    ScoreChecker::Record(_killsPrefs, kills);
    onSave.Raise(kills);
  }
  if (_sessionGems > 0 || _sessionKills > 0) platform::PrefsStore::Save();
}

void Score::MultiplyPoints(int multiplier) {
  ShowRunResults(multiplier);
  // The run already added its haul once.
  const int extra = multiplier - 1;
  if (_sessionGems > 0) {
    // With a total of 105 that already holds the run's 5 gems, a multiplier of 3 adds 5 * 2 and
    // gives 115.
    gems = Capped(gems + static_cast<long long>(_sessionGems) * extra);
    Show(_gemsText, gems);
    Pop(_gemsTransform);
  }
  if (_sessionKills > 0) {
    kills = Capped(kills + static_cast<long long>(_sessionKills) * extra);
    Show(_killsText, kills);
    Pop(_killsTransform);
    onScoreUpdate.Raise(Capped(static_cast<long long>(_sessionGems) * extra),
                        Capped(static_cast<long long>(_sessionKills) * extra), false);
  }
  Save();
}

void Score::UpdateGems() {
  // The shop changes the public field directly, so the cap is applied here, before the value is
  // stored and its check recorded.
  if (gems > _scoreCap) gems = _scoreCap;
  platform::PrefsStore::SetInt(_gemsPrefs, gems);
  ScoreChecker::Record(_gemsPrefs, gems);
  platform::PrefsStore::Save();
  Show(_gemsText, gems);
  Pop(_gemsTransform);
}

void Score::ShowRunResults(int multiplier) {
  if (_sessionGemsText)
    _sessionGemsText->SetText(WithIcon(Capped(static_cast<long long>(_sessionGems) * multiplier), GEMS_ICON));
  if (_sessionKillsText)
    _sessionKillsText->SetText(WithIcon(Capped(static_cast<long long>(_sessionKills) * multiplier), KILLS_ICON));
}

// Products are taken in 64 bits so that a haul near the cap cannot wrap before the cap applies.
int Score::Capped(long long value) const { return static_cast<int>(std::min<long long>(_scoreCap, value)); }

void Score::Show(platform::Text* text, int value) {
  if (text) text->SetText(std::to_string(value));
}

void Score::Pop(platform::SceneObject* display) {
  if (display) StartTask(LerpScale(display));
}

platform::FrameTask Score::LerpScale(platform::SceneObject* display) {
  // The reference is used again after each wait, so the display must outlive the task.
  platform::Vec3& scale = display->transform().localScale;
  _progress = 0.0f;
  while (_progress <= 1.0f) {
    scale = platform::Lerp(_initialScale, _finalScale, platform::Clamp01(_progress));
    _progress += platform::Time::deltaTime * _speed;
    co_await platform::NextFrame();
  }
  // The loop can end before drawing the full size: steps of 0.3 draw 0, 0.3, 0.6 and 0.9, then
  // leave at 1.2. Setting it here makes the hold start from the exact final scale.
  scale = _finalScale;
  co_await platform::WaitForSeconds(POP_HOLD_SECONDS);
  scale = _initialScale;
}
