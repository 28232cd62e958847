/*
 * Plays the game by itself while the host's autoplay setting is on. Each update first judges
 * whether a swing started now would cut a target without touching a friend, then looks after
 * prompts, and outside the Game state also presses a start button after a wait. The swing is
 * judged by predicting each target's flight against the blade's half turn. Taps, prompts and start
 * buttons all end in Tap, which sends pointer events at the control's centre, and two timers on
 * unscaled time pace the button presses.
 */
#include "run/AutoPlayer.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/host/HostSettings.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Pressable.h"
#include "run/Emoji.h"
#include "run/UI.h"
#include "run/Weapon.h"

MOODCUT_COMPONENT(AutoPlayer);

using platform::Vec2;

void AutoPlayer::Describe(platform::TypeBuilder<AutoPlayer>& t) {
  t.Field("_ui", &AutoPlayer::_ui)
      .Field("_weapon", &AutoPlayer::_weapon)
      .Field("_tapArea", &AutoPlayer::_tapArea)
      .Field("_startButtons", &AutoPlayer::_startButtons)
      .Field("_promptButtons", &AutoPlayer::_promptButtons)
      .Field("_promptNames", &AutoPlayer::_promptNames)
      .Field("_targets", &AutoPlayer::_targets)
      .Field("_reach", &AutoPlayer::_reach)
      .Field("_innerReach", &AutoPlayer::_innerReach)
      .Field("_targetRadius", &AutoPlayer::_targetRadius)
      .Field("_swingTime", &AutoPlayer::_swingTime)
      .Field("_pressDelay", &AutoPlayer::_pressDelay);
}

// Outside a run no target is in the air, so the taps only ever come during one (or during the
// tutorial, whose state may say otherwise).
void AutoPlayer::Update() {
  if (!platform::HostSettings::autoplay) return;
  TapWhenWorthIt();
  PressPrompts();
  if (_ui && _ui->currentState == CanvasState::Game)
    _idleSeconds = 0.0f;
  else
    PressWhenIdle();
}

// A prompt is looked at for the press delay from when it shows.
void AutoPlayer::PressPrompts() {
  platform::SceneObject* prompt = ShowingPrompt();
  if (!prompt) {
    _promptSeconds = 0.0f;
    return;
  }
  _promptSeconds += platform::Time::unscaledDeltaTime;
  // A failed tap keeps the time already counted, so the next update tries again; a successful one
  // starts a new full delay.
  if (_promptSeconds >= _pressDelay && Tap(prompt)) _promptSeconds = 0.0f;
}

platform::SceneObject* AutoPlayer::ShowingPrompt() const {
  // List order is priority: listed objects come before names, and the first pressable one is
  // taken.
  for (platform::SceneObject* button : _promptButtons)
    if (Pressable(button)) return button;
  for (const std::string& name : _promptNames)
    if (platform::SceneObject* button = platform::World::Current().Find(name); Pressable(button)) return button;
  return nullptr;
}

void AutoPlayer::PressWhenIdle() {
  if (_startButtons.empty()) return;
  _idleSeconds += platform::Time::unscaledDeltaTime;
  if (_idleSeconds < _pressDelay) return;
  // Tap fails on a button that cannot be pressed, so the next one gets its turn; if none works,
  // the timer stays past the delay and the next update retries.
  for (platform::SceneObject* button : _startButtons)
    if (Tap(button)) {
      _idleSeconds = 0.0f;
      return;
    }
}

void AutoPlayer::TapWhenWorthIt() {
  if (!_weapon || _weapon->isRotating()) return;
  const platform::SceneObject& pivot = _weapon->gameObject();
  const platform::Vec3 at = pivot.transform().Position();
  // The double fmod brings negative angles into range as well: -90 becomes 270, which counts as
  // resting on the right.
  const float z = std::fmod(std::fmod(pivot.transform().EulerAngles().z, 360.0f) + 360.0f, 360.0f);
  const bool fromLeft = z < 180.0f;  // resting at 90 on the left, 270 on the right
  bool cut = false;
  for (const Emoji* target : _targets) {
    if (!target || !target->gameObject().activeInHierarchy()) continue;
    switch (SwingMeets(*target, {at.x, at.y}, fromLeft)) {
      case Verdict::Friend:
        // Leaving at once also drops a cut found earlier in the loop, which is why the tap waits
        // until all targets are judged.
        return;  // never risk a friend
      case Verdict::Cut:
        cut = true;
        break;
      case Verdict::Nothing:
        break;
    }
  }
  if (cut) Tap(_tapArea);
}

AutoPlayer::Verdict AutoPlayer::SwingMeets(const Emoji& target, Vec2 pivot, bool fromLeft) const {
  const platform::Rigidbody2D* body = target.gameObject().GetComponent<platform::Rigidbody2D>();
  if (!body) return Verdict::Nothing;
  // A killed friend is neither harmful nor wanted, so it does not hold back a swing.
  const bool harmful = target.emotion() == Emotion::Friend && !target.isKilled();
  const bool wanted = !target.isKilled() && target.emotion() != Emotion::Friend;
  if (!harmful && !wanted) return Verdict::Nothing;

  const platform::Vec3 p = target.gameObject().transform().Position();
  const Vec2 v = body->velocity();
  const float g = platform::Physics2D::gravity().y * body->gravityScale();
  constexpr int kSamples = 12;
  constexpr float kPi = 3.14159265f;
  for (int i = 0; i <= kSamples; ++i) {
    // Where the target and the blade will be a fraction of the way through the swing.
    const float t = _swingTime * static_cast<float>(i) / kSamples;
    // Position relative to the pivot, with gravity acting on y alone: at 4 up, gravity -10 and t
    // 0.2 the target has risen 0.8 - 0.2 = 0.6.
    const Vec2 r{p.x + v.x * t - pivot.x, p.y + v.y * t + 0.5f * g * t * t - pivot.y};
    const float distance = std::sqrt(r.x * r.x + r.y * r.y);
    // The blade covers a ring, widened by the target's radius on both sides: reach 1 to 3 and
    // radius 0.5 accept distances from 0.5 to 3.5. A miss skips this sample only, as the target
    // may enter the ring later.
    if (distance < _innerReach - _targetRadius || distance > _reach + _targetRadius) continue;
    // The blade passes over the top in either direction, from pi to 0 when it starts on the left
    // and from 0 to pi on the right.
    const float bladeAngle = fromLeft ? kPi * (1.0f - t / _swingTime) : kPi * t / _swingTime;
    const float targetAngle = std::atan2(r.y, r.x);
    // Half the angle the target fills as seen from the pivot, plus a margin of 0.12 radians:
    // radius 0.5 at distance 1 gives about 0.52 + 0.12 = 0.64. The max and min keep the asin
    // argument at 1 when the pivot lies inside the target.
    const float halfWidth = std::asin(std::min(1.0f, _targetRadius / std::max(distance, _targetRadius))) + 0.12f;
    float gap = std::fabs(targetAngle - bladeAngle);
    // Takes the short way round: a blade at 3.1 and a target at -3.1 are about 0.08 apart, not
    // 6.2.
    if (gap > kPi) gap = 2 * kPi - gap;
    if (gap <= halfWidth) return harmful ? Verdict::Friend : Verdict::Cut;
  }
  return Verdict::Nothing;
}

// Only what a player could press: the control must be the one showing at that point.
bool AutoPlayer::Pressable(platform::SceneObject* object) const {
  return object && platform::CheckPressable(platform::World::Current(), *object).pressable();
}

bool AutoPlayer::Tap(platform::SceneObject* object) {
  if (!object) return false;
  platform::World& world = platform::World::Current();
  // Checked here even after ShowingPrompt, since Pressable passes on no centre.
  const platform::PressCheck check = platform::CheckPressable(world, *object);
  if (!check.pressable()) return false;
  const Vec2 centre = check.centre;
  auto& events = world.Service<platform::EventSystem>();
  // A finger of its own, so that it never mixes with the mouse or a script.
  constexpr int kFinger = 9;
  events.PointerDown(kFinger, centre);
  events.PointerUp(kFinger, centre);
  return true;
}
