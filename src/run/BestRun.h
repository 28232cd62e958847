#pragma once
#include <string>

#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"

namespace platform {
class SceneObject;
class Text;
}  // namespace platform

// The best run's kills, kept under a preference key of its own and shown on the results screen.
// A run that beats it becomes the new best and shows the "New best!" badge until the next run
// starts; a run that only equals it does not.
class BestRun : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<BestRun>& t);

  void Awake() override;
  void Start() override;

  int best() const { return _best; }

 private:
  friend struct BestRunTestAccess;

  void OnEndSession(int kills);
  void OnGameStart();
  void ShowBest();
  void OnLanguage(std::string language);

  std::string _prefsKey = "best_kills";
  std::string _textKey = "over.best";          // translation of "Best {0}"
  platform::Text* _bestText = nullptr;
  platform::SceneObject* _newBest = nullptr;  // the badge shown when a run beats the best

  int _best = 0;
};
