/*
 * Shows short marks for what happened to the pooled targets, found by comparing each one's state
 * with that of the frame before. Update first runs WatchTargets, which starts marks through OnCut
 * or OnLost, and then Animate, which ages them and sets their scale and colour; in that order a
 * new mark gets its first look in the same frame. There is one mark of each kind, so a new event
 * moves and restarts it. The reason for a loss is kept as a localization key, so a language change
 * can write it again.
 */
#include "run/RunMarks.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/localization/Localization.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "run/Emoji.h"
#include "run/UI.h"

MOODCUT_COMPONENT(RunMarks);

using platform::Color;
using platform::Vec2;

namespace {
// Lengths in scaled seconds: the marks keep pace with the game.
constexpr float SLASH_TIME = 0.3f;
constexpr float FLASH_TIME = 0.14f;
constexpr float BURST_TIME = 0.4f;
constexpr float PLUS_ONE_TIME = 0.7f;
constexpr float PLUS_ONE_RISE = 150.0f;  // canvas pixels
constexpr int CULPRIT_PULSES = 3;
constexpr float CULPRIT_PULSE_TIME = 0.28f;
constexpr float kRadToDeg = 57.2957795f;

Color WithAlpha(Color c, float a) {
  // Multiplies the colour's own alpha rather than replacing it: 0.9 faded by 0.5 gives 0.45.
  c.a *= std::clamp(a, 0.0f, 1.0f);
  return c;
}

void SetScale(platform::SpriteRenderer& sprite, float x, float y) {
  sprite.gameObject().transform().localScale = {x, y, 1.0f};
}
}  // namespace

void RunMarks::Describe(platform::TypeBuilder<RunMarks>& t) {
  t.Field("_targets", &RunMarks::_targets)
      .Field("_slash", &RunMarks::_slash)
      .Field("_flash", &RunMarks::_flash)
      .Field("_burst", &RunMarks::_burst)
      .Field("_culprit", &RunMarks::_culprit)
      .Field("_culpritFace", &RunMarks::_culpritFace)
      .Field("_plusOne", &RunMarks::_plusOne)
      .Field("_reasonText", &RunMarks::_reasonText)
      .Field("_friendKey", &RunMarks::_friendKey)
      .Field("_enemyKey", &RunMarks::_enemyKey)
      .Field("_pivot", &RunMarks::_pivot)
      .Field("_bottomY", &RunMarks::_bottomY)
      .Field("_throughBelowY", &RunMarks::_throughBelowY)
      .Field("_pixelsPerUnit", &RunMarks::_pixelsPerUnit)
      .Field("_flashColor", &RunMarks::_flashColor)
      .Field("_gemColor", &RunMarks::_gemColor)
      .Field("_culpritColor", &RunMarks::_culpritColor)
      .Field("_plusOneColor", &RunMarks::_plusOneColor);
}

void RunMarks::Awake() {
  _slashMark.sprite = _slash;
  _flashMark.sprite = _flash;
  _burstMark.sprite = _burst;
  _culpritMark.sprite = _culprit;
  _culpritFaceMark.sprite = _culpritFace;
  for (Mark* mark : {&_slashMark, &_flashMark, &_burstMark, &_culpritMark, &_culpritFaceMark})
    if (mark->sprite) mark->sprite->SetEnabled(false);
  if (_plusOne) _plusOne->gameObject().SetActive(false);
  // Entry i remembers target i, so the two lists must keep the same length. Entries start
  // inactive, so the first frame reports nothing.
  _seen.resize(_targets.size());
  JoinForLife(UI::onGameStart, &RunMarks::OnGameStart);
  JoinForLife(platform::Localization::onLanguage, &RunMarks::OnLanguage);
}

void RunMarks::Update() {
  WatchTargets();
  Animate(platform::Time::deltaTime);
}

// What changed on each target since the last frame. A cut enemy stays on the field, marked as
// cut; a collected gem and a cut friend are retired at once; an enemy that got through is
// retired at the bottom, with every other target when the run is lost.
void RunMarks::WatchTargets() {
  std::optional<Vec2> through;
  const Emoji* throughTarget = nullptr;
  for (size_t i = 0; i < _targets.size(); ++i) {
    const Emoji* target = _targets[i];
    if (!target) continue;
    const Seen now{target->gameObject().activeInHierarchy(), target->isKilled(), target->emotion()};
    const Seen before = _seen[i];
    _seen[i] = now;
    // Only a target that was in play and uncut last frame can bring news. So a cut is reported
    // once, and a cut enemy that later drops out of the field is not taken for one that got
    // through.
    if (!before.active || before.killed) continue;
    const platform::Vec3 p = target->gameObject().transform().Position();
    const Vec2 at{p.x, p.y};
    if (now.killed && before.emotion == Emotion::Friend) {
      OnLost(at, *target, Emotion::Friend);
    } else if (now.killed) {
      OnCut(at, before.emotion);
    } else if (!now.active && before.emotion == Emotion::Enemy && at.y < _throughBelowY &&
               (!through || at.y < through->y)) {
      // Losing retires the other targets too, so several enemies may vanish below the line in one
      // frame. The lowest is kept: of two at -6.8 and -7.1, the second.
      through = at;
      throughTarget = target;
    }
  }
  // The lowest is known only after the loop. The mark keeps its x but is placed at the fixed
  // height _bottomY.
  if (through) OnLost({through->x, _bottomY}, *throughTarget, Emotion::Enemy);
}

void RunMarks::Place(Mark& mark, Vec2 at, float angle) {
  if (!mark.sprite) return;
  platform::Transform& transform = mark.sprite->gameObject().transform();
  transform.SetPosition({at.x, at.y, 0.0f});
  transform.SetEulerAngles({0.0f, 0.0f, angle});
  mark.sprite->SetEnabled(true);
  mark.age = 0.0f;
  mark.playing = true;
}

void RunMarks::OnCut(Vec2 at, Emotion kind) {
  const Vec2 fromGrip = at - _pivot;
  // A swing about the grip moves at right angles to the line from grip to target. With the grip at
  // (0, -5.5), a target at (0, 0) gives 90 + 90 = 180 degrees, a level slash; one at (5.5, -5.5)
  // gives 0 + 90, an upright one.
  const float along = std::atan2(fromGrip.y, fromGrip.x) * kRadToDeg + 90.0f;  // the blade's path
  _flashTint = kind == Emotion::Gem ? WithAlpha(_gemColor, _flashColor.a) : _flashColor;
  _flashMark.length = FLASH_TIME;
  Place(_flashMark, at, 0.0f);
  if (kind == Emotion::Gem) {
    _burstMark.length = BURST_TIME;
    Place(_burstMark, at, 0.0f);
    return;
  }
  _slashMark.length = SLASH_TIME;
  Place(_slashMark, at, along);
  if (_plusOne) {
    _plusOneFrom = {at.x * _pixelsPerUnit, at.y * _pixelsPerUnit};
    _plusOneAge = 0.0f;
    _plusOnePlaying = true;
    _plusOne->gameObject().SetActive(true);
  }
}

// The culprit is already retired with the other targets: a copy of its face stays in the pulse.
void RunMarks::OnLost(Vec2 at, const Emoji& culprit, Emotion kind) {
  // Three pulses of 0.28 seconds last 0.84; the face below takes the same length so that both end
  // together.
  _culpritMark.length = CULPRIT_PULSES * CULPRIT_PULSE_TIME;
  Place(_culpritMark, at, 0.0f);
  const auto* face = culprit.gameObject().GetComponent<platform::SpriteRenderer>();
  if (_culpritFace && face) {
    _culpritFace->sprite = face->sprite;
    _culpritFaceMark.length = _culpritMark.length;
    Place(_culpritFaceMark, at, culprit.gameObject().transform().RotationZ());
  }
  _reasonKey = kind == Emotion::Friend ? _friendKey : _enemyKey;
  ShowReason();
}

void RunMarks::Animate(float dt) {
  // Ages one mark and returns the share of its length played, always below 1. A mark that is idle,
  // has no sprite or has just ended returns nothing, so the blocks below use their sprites without
  // a null check.
  auto step = [dt](Mark& mark) -> std::optional<float> {
    if (!mark.playing || !mark.sprite) return std::nullopt;
    mark.age += dt;
    if (mark.age >= mark.length) {
      mark.playing = false;
      mark.sprite->SetEnabled(false);
      return std::nullopt;
    }
    return mark.age / mark.length;
  };
  if (const auto t = step(_slashMark)) {
    // Drawn across quickly, then fading: a thin streak along the swing.
    SetScale(*_slash, 4.6f * std::min(1.0f, *t * 4.0f), 0.34f * (1.0f - 0.5f * *t));
    _slash->color = WithAlpha({1, 1, 1, 1}, 1.0f - *t * *t);
  }
  if (const auto t = step(_flashMark)) {
    SetScale(*_flash, 2.4f + 0.8f * *t, 2.4f + 0.8f * *t);
    _flash->color = WithAlpha(_flashTint, 1.0f - *t);
  }
  if (const auto t = step(_burstMark)) {
    // The root opens the burst fast and then slows it: a quarter of the way in, the size is
    // already 2.9 of a final 4.6.
    const float size = 1.2f + 3.4f * std::sqrt(*t);
    SetScale(*_burst, size, size);
    _burst->color = WithAlpha(_gemColor, 1.0f - *t);
  }
  if (const auto t = step(_culpritMark)) {
    // The fraction starts over with each pulse: halfway through the mark, 1.5 leaves 0.5, which
    // gives size 3.2 and 0.65 of the alpha.
    const float pulse = std::fmod(*t * CULPRIT_PULSES, 1.0f);
    const float size = 2.4f + 1.6f * pulse;
    SetScale(*_culprit, size, size);
    _culprit->color = WithAlpha(_culpritColor, 1.0f - 0.7f * pulse);
  }
  // Solid for the first 70 percent, then fading out; at 0.85 half is left.
  if (const auto t = step(_culpritFaceMark)) _culpritFace->color = WithAlpha({1, 1, 1, 1}, *t < 0.7f ? 1.0f : (1.0f - *t) / 0.3f);
  if (_plusOnePlaying && _plusOne) {
    _plusOneAge += dt;
    const float t = _plusOneAge / PLUS_ONE_TIME;
    if (t >= 1.0f) {
      _plusOnePlaying = false;
      _plusOne->gameObject().SetActive(false);
    } else {
      // Rises fast and slows near the top: at half time it has covered 0.75 of the way, 112.5
      // pixels.
      _plusOne->anchoredPosition = {_plusOneFrom.x, _plusOneFrom.y + PLUS_ONE_RISE * (1.0f - (1.0f - t) * (1.0f - t))};
      if (auto* text = _plusOne->gameObject().GetComponent<platform::Text>())
        text->color = WithAlpha(_plusOneColor, t < 0.6f ? 1.0f : (1.0f - t) / 0.4f);
    }
  }
}

void RunMarks::ShowReason() {
  if (_reasonText) _reasonText->SetText(_reasonKey.empty() ? "" : platform::Localization::Text(_reasonKey));
}

// A new run starts clean: nothing left over from the last one.
void RunMarks::OnGameStart() {
  for (Mark* mark : {&_slashMark, &_flashMark, &_burstMark, &_culpritMark, &_culpritFaceMark})
    if (mark->sprite && mark->playing) {
      mark->playing = false;
      mark->sprite->SetEnabled(false);
    }
  _reasonKey.clear();
  ShowReason();
}

void RunMarks::OnLanguage(std::string) { ShowReason(); }
