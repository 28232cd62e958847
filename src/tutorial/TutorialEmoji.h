#pragma once
#include "platform/core/EventChannel.h"
#include "platform/core/Math.h"
#include "run/Emoji.h"

// A tutorial target: thrown like any target, of the kind content gives it, it freezes in
// mid-air the first time it falls below the freeze line, so that the player can read the hint
// card of the step. The card's button resumes it; 0.75 s later it is retired and counts as a
// miss, unless it was cut meanwhile.
class TutorialEmoji : public Emoji {
 public:
  static void Describe(platform::TypeBuilder<TutorialEmoji>& t);

  static inline platform::EventChannel<> onPause{"TutorialEmoji.onPause"};

  static constexpr float FREEZE_HEIGHT = -0.5f;  // world height of the freeze line
  static constexpr float RESUME_SECONDS = 0.75f;  // scaled time from resuming to retiring

  void OnEnable() override;
  void Update() override;

  bool isPaused() const { return _isPaused; }
  bool isFrozen() const { return _isFrozen; }

 private:
  void Freeze();
  void UnPause();
  void HideEmoji(Emotion emotion);
  // A cut friend is hidden at once, so that it neither freezes nor counts a second miss.
  void OnTriggerEnter2D(platform::Collider& other) override;
  platform::FrameTask TutorialEndler();
  platform::Rigidbody2D& Rb();

  platform::Rigidbody2D* _rb = nullptr;
  float _rbAngularVelocity = 0.0f;
  platform::Vec3 _rbVelocy{};
  bool _isPaused = false;  // froze once; a target never freezes twice
  bool _isFrozen = false;  // frozen now, waiting for the hint's button
};
