#pragma once
#include <vector>

#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "run/Emotion.h"

namespace platform {
class CanvasGroup;
}
class Emoji;

// The tutorial's script: card 0 opens it, then one target per step is thrown (entries 1 to
// N - 2 of `_emojis`, in content's order and kinds), each moving the script on when it is cut
// or missed; a target that falls below the freeze line shows the card of its step. The last
// card ends the tutorial.
class TutorialSpawner : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<TutorialSpawner>& t);

  void Awake() override;
  void OnEnable() override;

  int currentEmoji() const { return _currentEmoji; }
  // The end card is up: nothing moves the script any more.
  bool isFinished() const;

 private:
  void StartTutorial();
  void ThrowEmoji();
  void OnKill(Emotion emotion);
  void ShowHint();
  void HideHint();
  void SetCard(int index, bool shown);

  int _currentEmoji = 0;
  std::vector<Emoji*> _emojis;
  std::vector<platform::CanvasGroup*> _hints;
};
