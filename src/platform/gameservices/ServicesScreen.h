#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/gameservices/GameServicesClient.h"
#include "platform/overlay/ModalOverlay.h"

namespace platform {

class OverlayPainter;
struct Sprite;

// The client's own screens, over the game: a title, a close button (ServicesCloseButton) and a
// body of its kind; the back key closes them too. What they show is read from the store when they
// open.
class ServicesScreen : public ModalOverlay, public std::enable_shared_from_this<ServicesScreen> {
 public:
  static constexpr const char* CLOSE_BUTTON = "ServicesCloseButton";

  // Opens the screen of that kind over the current world.
  static void Open(GameServicesClient::Screen screen, GameServicesClient& client);

  std::vector<Control> Controls() const override;
  void OnClick(const std::string& control) override;
  void Update(double now) override;
  void Draw(Renderer& renderer) override;

  // "2026-12-24", in the player's time zone.
  static std::string FormatDate(int64_t secondsSince1970);

 protected:
  // The title's translation key, and what lies under the title.
  virtual std::string TitleKey() const = 0;
  virtual void DrawBody(OverlayPainter& paint) = 0;

  static constexpr Color kText{0.96f, 0.96f, 1, 1};
  static constexpr Color kDim{0.54f, 0.58f, 0.72f, 1};
  static constexpr Color kRow{0.13f, 0.17f, 0.28f, 1};
  static constexpr Color kGold{1, 0.79f, 0.24f, 1};
  static constexpr float kBodyTop = 300;

 private:
  void Close();
};

}  // namespace platform
