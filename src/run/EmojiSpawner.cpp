#include "run/EmojiSpawner.h"

#include "platform/content/FieldChecks.h"
#include "platform/core/Random.h"
#include "run/Emoji.h"
#include "run/UI.h"

MOODCUT_COMPONENT(EmojiSpawner);

void EmojiSpawner::Describe(platform::TypeBuilder<EmojiSpawner>& t) {
  t.Field("_delayMin", &EmojiSpawner::_delayMin)
      .Field("_delayMax", &EmojiSpawner::_delayMax)
      .Field("_emojis", &EmojiSpawner::_emojis, &platform::checks::RequiredEntries<Emoji>);
  t.Method("StartGame", &EmojiSpawner::StartGame);
}

// The spawner lives as long as the game scene; the runtime drops its entry when it goes.
void EmojiSpawner::Awake() { JoinOnce(UI::onGameStart, &EmojiSpawner::StartGame); }

void EmojiSpawner::ResetDelays() {
  _delayMin = 0.5f;
  _delayMax = 1.0f;
}

void EmojiSpawner::StartGame() {
  _isPlaying = true;
  ResetDelays();
  StartTask(ThrowEmojis());
  JoinForRun(Emoji::onMiss, &EmojiSpawner::GameOver);
}

platform::FrameTask EmojiSpawner::ThrowEmojis() {
  co_await platform::WaitForSeconds{1.0f};
  while (_isPlaying) {
    ThrowEmoji();
    // Throws come sooner and sooner, down to a floor.
    if (_delayMin > 0.1f) _delayMin -= 0.001f;
    if (_delayMax > 0.3f) _delayMax -= 0.001f;
    co_await platform::WaitForSeconds{platform::Random::Range(_delayMin, _delayMax)};
  }
}

// The index moves on before use, so each run carries on the rotation where the last stopped.
void EmojiSpawner::ThrowEmoji() {
  _emojiId += 1;
  if (_emojiId == static_cast<int>(_emojis.size())) _emojiId = 0;
  Emoji& emoji = *_emojis[static_cast<size_t>(_emojiId)];
  emoji.SetPosition();
  emoji.Throw();
  emoji.SetEmoji();
}

// Usually reached from inside a target's contact handling; retiring that target here is fine.
void EmojiSpawner::GameOver() {
  _isPlaying = false;
  StopAllTasks();
  LeaveRun();
  for (Emoji* emoji : _emojis) emoji->Die();
}
