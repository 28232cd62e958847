#pragma once
#include <string>
#include <vector>

#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "run/Emotion.h"

namespace platform {
class RectTransform;
class SpriteRenderer;
class Text;
}  // namespace platform
class Emoji;

// Marks on the play field that say what just happened: a cut enemy gets a slash across it, a
// white flash and a "+1" floating up from it; a collected gem bursts in its own colour; the
// target that lost the run (a cut friend, an enemy that got through) gets a red pulse while the
// results pop in, and the results say which of the two it was. It watches the pooled targets
// from frame to frame and raises nothing, so the run itself is untouched.
class RunMarks : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<RunMarks>& t);

  void Awake() override;
  void Update() override;

 private:
  // One animated sprite: it plays `length` seconds from `age` 0, then hides.
  struct Mark {
    platform::SpriteRenderer* sprite = nullptr;
    float age = 0.0f;
    float length = 0.0f;
    bool playing = false;
  };
  struct Seen {
    bool active = false;
    bool killed = false;
    Emotion emotion = Emotion::Enemy;
  };

  void WatchTargets();
  void OnCut(platform::Vec2 at, Emotion kind);
  void OnLost(platform::Vec2 at, const Emoji& culprit, Emotion kind);
  void Animate(float dt);
  void Place(Mark& mark, platform::Vec2 at, float angle);
  void ShowReason();
  void OnGameStart();
  void OnLanguage(std::string language);

  std::vector<Emoji*> _targets;
  platform::SpriteRenderer* _slash = nullptr;
  platform::SpriteRenderer* _flash = nullptr;
  platform::SpriteRenderer* _burst = nullptr;
  platform::SpriteRenderer* _culprit = nullptr;
  platform::SpriteRenderer* _culpritFace = nullptr;  // the retired culprit's face, shown in the pulse
  platform::RectTransform* _plusOne = nullptr;  // a text on the run's canvas, anchored at its centre
  platform::Text* _reasonText = nullptr;
  std::string _friendKey = "over.reason_friend";
  std::string _enemyKey = "over.reason_enemy";
  platform::Vec2 _pivot{0.0f, -5.5f};  // the weapon's grip: a slash runs along the swing
  float _bottomY = -7.3f;              // where an enemy that got through is marked
  float _throughBelowY = -6.5f;        // an enemy retired below this line is the one that got through
  float _pixelsPerUnit = 120.0f;       // canvas pixels per world unit
  platform::Color _flashColor{1.0f, 1.0f, 1.0f, 0.9f};
  platform::Color _gemColor{0.298f, 0.788f, 0.941f, 1.0f};
  platform::Color _culpritColor{1.0f, 0.302f, 0.427f, 1.0f};
  platform::Color _plusOneColor{1.0f, 0.788f, 0.235f, 1.0f};

  std::vector<Seen> _seen;
  Mark _slashMark, _flashMark, _burstMark, _culpritMark, _culpritFaceMark;
  platform::Color _flashTint{};
  platform::Vec2 _plusOneFrom{};
  float _plusOneAge = 0.0f;
  bool _plusOnePlaying = false;
  std::string _reasonKey;
};
