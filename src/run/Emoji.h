#pragma once
#include "platform/content/FieldChecks.h"
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "platform/core/EventChannel.h"
#include "run/Emotion.h"

namespace platform {
class BoxCollider2D;
class Collider;
class Rigidbody2D;
class SpriteRenderer;
struct Sprite;
}  // namespace platform
class SpritesData;

// One thrown target: a face on a body, thrown from high up at one side; it decides what a contact means.
// Targets are pooled: the spawner throws the same few again and again.
class Emoji : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<Emoji>& t);

  static inline platform::EventChannel<Emotion> onKill{"Emoji.onKill"};
  static inline platform::EventChannel<> onMiss{"Emoji.onMiss"};

  static constexpr const char* PLAYER_TAG = "Player";
  static constexpr const char* FINISH_TAG = "Finish";

  void Awake() override;

  // A new start point high up, on the left or the right; the rotation is cleared.
  void SetPosition();
  // Wakes the body and pushes it across the centre line with a random spin.
  void Throw();
  // Draws the kind of this throw and dresses the target for it.
  void SetEmoji();
  // Retires the target: at rest, kinematic and inactive.
  void Die();

  // The kind a unit draw of `draw` gives: friend below the friend chance, gem above the gem
  // chance, enemy in between (both bounds included).
  Emotion KindFor(float draw) const;

  Emotion emotion() const { return _emotion; }
  bool isKilled() const { return _isKilled; }

 protected:
  // The tuned fields and bound methods, for this type and the targets derived from it.
  template <class T>
  static void DescribeEmoji(platform::TypeBuilder<T>& t);

  void OnTriggerEnter2D(platform::Collider& other) override;

 private:
  friend struct EmojiTestAccess;

  void Kill();
  // The content's body, or the one on this object: a target may be retired before it ever woke.
  platform::Rigidbody2D& Body();

  Emotion _emotion = Emotion::Enemy;
  SpritesData* _phraseSprites = nullptr;
  platform::SpriteRenderer* _phraseRenderer = nullptr;
  platform::BoxCollider2D* _phraseCollider = nullptr;
  SpritesData* _emojiBadSprites = nullptr;
  SpritesData* _emojiGoodSprites = nullptr;
  const platform::Sprite* _bitsSprite = nullptr;
  platform::SpriteRenderer* _emojiRenderer = nullptr;
  platform::Rigidbody2D* _rigidbody = nullptr;
  float _throwTorque = 2.0f;
  float _chanceFriend = 0.25f;
  float _chanceGem = 0.9f;

  float _randomX = 0.0f;
  float _randomY = 0.0f;
  bool _isKilled = false;
};

// Instantiated where the field types are complete (Emoji.cpp and the derived targets' sources).
// Every reference a target uses when it is thrown or cut must be named in content.
template <class T>
void Emoji::DescribeEmoji(platform::TypeBuilder<T>& t) {
  using platform::checks::Required;
  t.Field("_emotion", static_cast<Emotion T::*>(&Emoji::_emotion))
      .Field("_phraseSprites", static_cast<SpritesData* T::*>(&Emoji::_phraseSprites), &Required<SpritesData>)
      .Field("_phraseRenderer", static_cast<platform::SpriteRenderer* T::*>(&Emoji::_phraseRenderer),
             &Required<platform::SpriteRenderer>)
      .Field("_phraseCollider", static_cast<platform::BoxCollider2D* T::*>(&Emoji::_phraseCollider),
             &Required<platform::BoxCollider2D>)
      .Field("_emojiBadSprites", static_cast<SpritesData* T::*>(&Emoji::_emojiBadSprites), &Required<SpritesData>)
      .Field("_emojiGoodSprites", static_cast<SpritesData* T::*>(&Emoji::_emojiGoodSprites), &Required<SpritesData>)
      .Field("_bitsSprite", static_cast<const platform::Sprite* T::*>(&Emoji::_bitsSprite))
      .Field("_emojiRenderer", static_cast<platform::SpriteRenderer* T::*>(&Emoji::_emojiRenderer),
             &Required<platform::SpriteRenderer>)
      .Field("_rigidbody", static_cast<platform::Rigidbody2D* T::*>(&Emoji::_rigidbody))
      .Field("_throwTorque", static_cast<float T::*>(&Emoji::_throwTorque))
      .Field("_chanceFriend", static_cast<float T::*>(&Emoji::_chanceFriend))
      .Field("_chanceGem", static_cast<float T::*>(&Emoji::_chanceGem));
  t.Method("SetPosition", static_cast<void (T::*)()>(&Emoji::SetPosition))
      .Method("Throw", static_cast<void (T::*)()>(&Emoji::Throw))
      .Method("SetEmoji", static_cast<void (T::*)()>(&Emoji::SetEmoji))
      .Method("Die", static_cast<void (T::*)()>(&Emoji::Die));
}
