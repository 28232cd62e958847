#pragma once
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"

namespace platform {
class Animation;
class AnimationClip;
}  // namespace platform
class SpawnerPrefs;

namespace Quorvel::Mobile {

// The consent window of the first start. Accepting stores the decision, closes the window and
// then runs the next step its SpawnerPrefs would have run at once had consent been given
// before; declining quits, storing nothing.
class ConsentChecker : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<ConsentChecker>& t);

  static constexpr const char* PLAYER_PREFS = "_consent";
  static constexpr const char* CLIP_DISAPPAER = "Consent_Disappear";

  void Awake() override;

  // Bound to the window's buttons.
  void Accept();
  void Decline();

  bool isAccepting() const { return _accepting; }

 private:
  platform::FrameTask OnAccept();

  platform::Animation* _animation = nullptr;
  platform::AnimationClip* _disappearClip = nullptr;
  SpawnerPrefs* _spawnerPrefs = nullptr;
  bool _accepting = false;
};

}  // namespace Quorvel::Mobile
