#include "run/BestRun.h"

#include <algorithm>
#include <fmt/format.h>

#include "platform/core/SceneObject.h"
#include "platform/localization/Localization.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Text.h"
#include "run/Score.h"
#include "run/UI.h"

MOODCUT_COMPONENT(BestRun);

void BestRun::Describe(platform::TypeBuilder<BestRun>& t) {
  t.Field("_prefsKey", &BestRun::_prefsKey)
      .Field("_textKey", &BestRun::_textKey)
      .Field("_bestText", &BestRun::_bestText)
      .Field("_newBest", &BestRun::_newBest);
}

// A negative stored best is no best at all.
void BestRun::Awake() {
  _best = std::max(0, platform::PrefsStore::GetInt(_prefsKey));
  JoinForLife(Score::onEndSession, &BestRun::OnEndSession);
  JoinForLife(UI::onGameStart, &BestRun::OnGameStart);
  JoinForLife(platform::Localization::onLanguage, &BestRun::OnLanguage);
}

void BestRun::Start() {
  if (_newBest) _newBest->SetActive(false);
  ShowBest();
}

// Heard before the score stores the run: a run that beats the best has kills, so the score's
// own save at the end of the run writes the new best too.
void BestRun::OnEndSession(int kills) {
  const bool beaten = kills > _best;
  if (beaten) {
    _best = kills;
    platform::PrefsStore::SetInt(_prefsKey, _best);
  }
  if (_newBest) _newBest->SetActive(beaten);
  ShowBest();
}

void BestRun::OnGameStart() {
  if (_newBest) _newBest->SetActive(false);
}

// A translation whose placeholder is broken shows the number after the text instead.
void BestRun::ShowBest() {
  if (!_bestText) return;
  const std::string pattern = platform::Localization::Text(_textKey);
  try {
    _bestText->SetText(fmt::format(fmt::runtime(pattern), _best));
  } catch (const fmt::format_error&) {
    _bestText->SetText(pattern + " " + std::to_string(_best));
  }
}

void BestRun::OnLanguage(std::string) { ShowBest(); }
