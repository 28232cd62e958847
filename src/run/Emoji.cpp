#include "run/Emoji.h"

#include <string_view>

#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "run/SpritesData.h"

MOODCUT_COMPONENT(Emoji);

void Emoji::Describe(platform::TypeBuilder<Emoji>& t) { DescribeEmoji(t); }

namespace {
const platform::Sprite* RandomEntry(const SpritesData& data) {
  return data.sprites[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(data.sprites.size())))];
}
}  // namespace

void Emoji::Awake() { Body(); }

platform::Rigidbody2D& Emoji::Body() {
  if (!_rigidbody) _rigidbody = gameObject().GetComponent<platform::Rigidbody2D>();
  return *_rigidbody;
}

void Emoji::SetPosition() {
  _randomX = platform::Random::Range(1.0f, 4.0f);
  _randomY = platform::Random::Range(2.5f, 3.0f);
  if (platform::Random::Value() > 0.5f) _randomX = -_randomX;
  gameObject().transform().SetPosition({_randomX, _randomY, 0.0f});
  gameObject().transform().SetEulerAngles({});
}

// The push is a force over one physics step, so its strength follows the fixed-step setting;
// the velocity a target already has is kept, and the new push adds to it.
void Emoji::Throw() {
  gameObject().SetActive(true);
  platform::Rigidbody2D& body = Body();
  body.SetKinematic(false);
  const float step = platform::Time::fixedDeltaTime;
  body.AddForce({-_randomX / step, 0.0f});
  body.AddTorque(platform::Random::Range(-_throwTorque / step, _throwTorque / step));
}

Emotion Emoji::KindFor(float draw) const {
  if (draw < _chanceFriend) return Emotion::Friend;
  if (draw > _chanceGem) return Emotion::Gem;
  return Emotion::Enemy;
}

void Emoji::SetEmoji() {
  _isKilled = false;
  _emotion = KindFor(platform::Random::Value());
  const bool enemy = _emotion == Emotion::Enemy;
  switch (_emotion) {
    case Emotion::Enemy: _emojiRenderer->sprite = RandomEntry(*_emojiBadSprites); break;
    case Emotion::Friend: _emojiRenderer->sprite = RandomEntry(*_emojiGoodSprites); break;
    case Emotion::Gem: _emojiRenderer->sprite = _bitsSprite; break;
  }
  _phraseRenderer->sprite = enemy ? RandomEntry(*_phraseSprites) : nullptr;
  _phraseCollider->SetEnabled(enemy);
}

void Emoji::OnTriggerEnter2D(platform::Collider& other) {
  const std::string_view tag = other.gameObject().tag;
  if (tag == PLAYER_TAG && !_isKilled) Kill();
  if (tag == FINISH_TAG) {
    Die();
    if (_emotion == Emotion::Enemy) onMiss.Raise();
  }
}

// Listeners hear the kind that was cut before it changes; one of them may retire this very
// target (a lost run retires them all), and the steps below still finish on it.
void Emoji::Kill() {
  switch (_emotion) {
    case Emotion::Gem: onKill.Raise(Emotion::Gem); break;
    case Emotion::Friend: onMiss.Raise(); break;
    case Emotion::Enemy: onKill.Raise(Emotion::Enemy); break;
  }
  if (_emotion == Emotion::Enemy) {
    // A cut enemy keeps its angry face and falls on harmlessly, counted as a friend.
    _emotion = Emotion::Friend;
    _phraseRenderer->sprite = nullptr;
    _phraseCollider->SetEnabled(false);
  }
  if (_emotion == Emotion::Gem) Die();
  _isKilled = true;
}

void Emoji::Die() {
  platform::Rigidbody2D& body = Body();
  body.SetVelocity({});
  body.SetAngularVelocity(0.0f);
  body.SetKinematic(true);
  gameObject().SetActive(false);
}
