#pragma once
#include <string>
#include <vector>

#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class Emoji;
class UI;
class Weapon;

// The built-in player for soak runs and measurements (--autoplay): it presses play or replay
// whenever no run is in progress, presses the prompts of the first start (consent, the
// tutorial's cards) when they show, and taps when the coming swing would cut an uncut enemy or
// a gem and would touch no friend. It plays through the same pointer input a player uses.
// Without --autoplay it does nothing.
class AutoPlayer : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<AutoPlayer>& t);

  void Update() override;

 private:
  enum class Verdict { Nothing, Cut, Friend };

  void PressWhenIdle();
  void PressPrompts();
  void TapWhenWorthIt();
  // What a swing started now would meet in the target's path, looking ahead over the swing.
  Verdict SwingMeets(const Emoji& target, platform::Vec2 pivot, bool fromLeft) const;
  // Presses the middle of a control if that is where a finger would press it now.
  bool Tap(platform::SceneObject* object);
  // Whether a finger pressing the middle of the control now would press it.
  bool Pressable(platform::SceneObject* object) const;
  // The prompt showing now, if any.
  platform::SceneObject* ShowingPrompt() const;

  UI* _ui = nullptr;
  Weapon* _weapon = nullptr;
  platform::SceneObject* _tapArea = nullptr;
  std::vector<platform::SceneObject*> _startButtons;  // play and replay: whichever is showing
  std::vector<platform::SceneObject*> _promptButtons;  // pressed whenever they show, in any state
  std::vector<std::string> _promptNames;  // the same, for windows spawned at run time: by name
  std::vector<Emoji*> _targets;
  float _reach = 3.7f;        // from the grip to the blade's tip
  float _innerReach = 0.9f;   // the handle does not cut
  float _targetRadius = 0.55f;
  float _swingTime = 0.25f;   // scaled seconds, as the weapon's
  float _pressDelay = 0.6f;   // unscaled seconds to look at a screen before pressing on

  float _idleSeconds = 0.0f;
  float _promptSeconds = 0.0f;
};
