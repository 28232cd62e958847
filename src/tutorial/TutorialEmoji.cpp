#include "tutorial/TutorialEmoji.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "run/SpritesData.h"
#include "tutorial/TutorialButtonHint.h"

MOODCUT_COMPONENT(TutorialEmoji);

void TutorialEmoji::Describe(platform::TypeBuilder<TutorialEmoji>& t) { DescribeEmoji(t); }

// Listens only while thrown: a waiting target neither hides on a cut nor resumes on a press.
void TutorialEmoji::OnEnable() {
  JoinWhileEnabled(Emoji::onKill, &TutorialEmoji::HideEmoji);
  JoinWhileEnabled(TutorialButtonHint::onPress, &TutorialEmoji::UnPause);
}

platform::Rigidbody2D& TutorialEmoji::Rb() {
  if (!_rb) _rb = gameObject().GetComponent<platform::Rigidbody2D>();
  return *_rb;
}

void TutorialEmoji::Update() {
  if (!_isPaused && gameObject().transform().Position().y < FREEZE_HEIGHT) Freeze();
}

void TutorialEmoji::Freeze() {
  platform::Rigidbody2D& body = Rb();
  _rbAngularVelocity = body.angularVelocity();
  const platform::Vec2 v = body.velocity();
  _rbVelocy = {v.x, v.y, 0.0f};
  body.SetGravityScale(0.0f);
  body.SetAngularVelocity(0.0f);
  body.SetVelocity({});
  _isFrozen = true;
  onPause.Raise();
  _isPaused = true;
}

// Only the target that is frozen resumes: a press must not restart one in flight, which would
// start a second retirement timer and move the script on twice.
void TutorialEmoji::UnPause() {
  if (!_isFrozen) return;
  _isFrozen = false;
  platform::Rigidbody2D& body = Rb();
  body.SetAngularVelocity(_rbAngularVelocity);
  body.SetVelocity({_rbVelocy.x, _rbVelocy.y});
  body.SetGravityScale(1.0f);
  StartTask(TutorialEndler());
}

platform::FrameTask TutorialEmoji::TutorialEndler() {
  co_await platform::WaitForSeconds(RESUME_SECONDS);
  Emoji::onMiss.Raise();
  gameObject().SetActive(false);
}

// Deactivating ends a running TutorialEndler: a target cut after its resume misses nothing.
void TutorialEmoji::HideEmoji(Emotion /*emotion*/) { gameObject().SetActive(false); }

void TutorialEmoji::OnTriggerEnter2D(platform::Collider& other) {
  const bool friendCut = other.gameObject().tag == PLAYER_TAG && !isKilled() && emotion() == Emotion::Friend;
  Emoji::OnTriggerEnter2D(other);
  if (friendCut) gameObject().SetActive(false);
}
