#pragma once
#include <vector>

#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "platform/core/FrameTask.h"

class Emoji;

// Throws the pooled targets during a run, each a little sooner than the last, until the run is
// lost; then retires them all.
class EmojiSpawner : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<EmojiSpawner>& t);

  void Awake() override;

  // Starts a run's throwing. Raised again while a run goes on, it adds a second throwing task.
  void StartGame();
  // The throwing: a one-second opening wait, then a throw after every drawn wait.
  platform::FrameTask ThrowEmojis();

 private:
  friend struct EmojiSpawnerTestAccess;

  void ResetDelays();
  void GameOver();
  void ThrowEmoji();

  float _delayMin = 0.5f;
  float _delayMax = 1.0f;
  std::vector<Emoji*> _emojis;
  bool _isPlaying = false;
  int _emojiId = 0;
};
