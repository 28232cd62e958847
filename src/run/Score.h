#pragma once
#include <string>

#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "platform/core/EventChannel.h"
#include "platform/core/FrameTask.h"
#include "platform/core/Math.h"
#include "run/Emotion.h"

namespace platform {
class SceneObject;
class Text;
}  // namespace platform

// The stored kill and gem totals and the counts of the current run. Cuts add to both at once;
// the totals are stored when a run is lost, when the reward multiplies a run and when the shop
// changes the gems.
class Score : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<Score>& t);

  static inline platform::EventChannel<int> onSave{"Score.onSave"};
  static inline platform::EventChannel<int> onEndSession{"Score.onEndSession"};
  static inline platform::EventChannel<int, int, bool> onScoreUpdate{"Score.onScoreUpdate"};

  // The totals; the shop spends and grants gems by changing `gems` and then calling UpdateGems.
  int gems = 0;
  int kills = 0;

  // Stores the gem total after the shop changed it.
  void UpdateGems();
  // The end-of-run reward: the last run's haul counts `multiplier` times in all.
  void MultiplyPoints(int multiplier);

  void OnEnable() override;
  void Start() override;

 private:
  friend struct ScoreTestAccess;

  void AddPoints(Emotion emotion);
  void GameOver();
  void Reset();
  void Save();
  // Loads one stored total; an edited store resets both totals.
  void Load(const std::string& key, int& total);
  void Show(platform::Text* text, int value);
  void ShowRunResults(int multiplier);
  int Capped(long long value) const;
  void Pop(platform::SceneObject* display);
  platform::FrameTask LerpScale(platform::SceneObject* display);

  std::string _gemsPrefs = "gems";
  std::string _killsPrefs = "kills";
  platform::SceneObject* _gemsTransform = nullptr;
  platform::Text* _gemsText = nullptr;
  platform::SceneObject* _killsTransform = nullptr;
  platform::Text* _killsText = nullptr;
  platform::Text* _sessionGemsText = nullptr;
  platform::Text* _sessionKillsText = nullptr;
  int _scoreCap = 999999999;
  platform::Vec3 _initialScale{1, 1, 1};
  platform::Vec3 _finalScale{1.25f, 1.25f, 1.25f};
  float _speed = 10.0f;

  int _sessionGems = 0;
  int _sessionKills = 0;
  // One progress for every pop of this component: a new pop restarts the growth of all.
  float _progress = 0.0f;
};
