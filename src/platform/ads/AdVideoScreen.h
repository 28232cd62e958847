#pragma once
#include <memory>
#include <vector>

#include "platform/ads/AdScreen.h"
#include "platform/overlay/ModalOverlay.h"

namespace platform {
class OverlayStack;
struct Sprite;
}  // namespace platform

namespace platform::ads {

class AdSdk;

// The local SDK's full-screen video: an in-house trailer of pictures from our content drifting
// and turning over a dark screen, the seconds left of the countdown, and a close button
// (`AdCloseButton`) that stays until the player presses it. A modal platform screen: the game
// pauses behind it.
class AdVideoScreen final : public ModalOverlay, public AdScreen, public std::enable_shared_from_this<AdVideoScreen> {
 public:
  static constexpr const char* CLOSE_BUTTON = "AdCloseButton";

  AdVideoScreen(OverlayStack& overlays, AdSdk& sdk, std::vector<const Sprite*> trailer);

  // AdScreen.
  void Open(const AdVideo& video) override;
  void Close() override;

  // ModalOverlay.
  std::string Title() const override { return "the rewarded video"; }
  std::vector<Control> Controls() const override;
  void OnClick(const std::string& control) override;
  void Update(double now) override { _now = now; }
  void Draw(Renderer& renderer) override;

  // Whole seconds left of the countdown (0 once the reward is earned).
  int SecondsLeft() const;

 private:
  OverlayStack& _overlays;
  AdSdk& _sdk;
  std::vector<const Sprite*> _trailer;
  AdVideo _video;
  double _now = 0;
};

}  // namespace platform::ads
