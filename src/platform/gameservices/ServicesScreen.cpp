/*
 * Supplies the frame that the achievements and leaderboard screens share: opening, closing, and
 * painting the background, title and close button around the subclass's body. Open builds the
 * subclass for the requested kind and hands it to the world's OverlayStack, and Close asks the
 * same stack to remove it. Without a current world, opening and closing do nothing.
 */
#include "platform/gameservices/ServicesScreen.h"

#include <ctime>

#include "platform/core/World.h"
#include "platform/device/BackKey.h"
#include "platform/gameservices/AchievementsScreen.h"
#include "platform/gameservices/LeaderboardScreen.h"
#include "platform/localization/Localization.h"
#include "platform/overlay/OverlayPainter.h"
#include "platform/overlay/OverlayStack.h"

namespace platform {

namespace {
constexpr SDL_FRect kScreen{0, 0, 1080, 1920};
constexpr SDL_FRect kTitle{60, 120, 840, 130};
constexpr Color kBackground{0.07f, 0.09f, 0.16f, 0.97f};
}  // namespace

void ServicesScreen::Open(GameServicesClient::Screen screen, GameServicesClient& client) {
  World* world = World::CurrentOrNull();
  if (!world) return;
  std::shared_ptr<ServicesScreen> opened;
  if (screen == GameServicesClient::Screen::Achievements) {
    opened = std::make_shared<AchievementsScreen>(client.Store());
  } else {
    opened = std::make_shared<LeaderboardScreen>(client.Store());
  }
  world->Service<OverlayStack>().Open(std::move(opened));
}

std::vector<ModalOverlay::Control> ServicesScreen::Controls() const { return {Control{CLOSE_BUTTON, OverlayPainter::CLOSE_BUTTON_RECT}}; }

void ServicesScreen::OnClick(const std::string& control) {
  if (control == CLOSE_BUTTON) Close();
}

void ServicesScreen::Update(double) {
  World* world = World::CurrentOrNull();
  // A screen covered by another overlay ignores the back key for as long as it is not on top.
  if (BackKey::Pressed() && world && world->Service<OverlayStack>().Top() == this) Close();
}

void ServicesScreen::Close() {
  if (World* world = World::CurrentOrNull()) world->Service<OverlayStack>().Close(this);
}

void ServicesScreen::Draw(Renderer& renderer) {
  OverlayPainter paint(renderer);
  // Painted back to front: the body comes last and lies over the background.
  paint.Fill(kScreen, kBackground);
  paint.Label(Localization::Text(TitleKey()), kTitle, 84, kText, TextAlign::MiddleLeft);
  paint.CloseButton(84, kText);
  DrawBody(paint);
}

std::string ServicesScreen::FormatDate(int64_t secondsSince1970) {
  const std::time_t t = static_cast<std::time_t>(secondsSince1970);
  std::tm local{};
  if (!localtime_r(&t, &local)) return "?";
  // Room for the ten characters of a date with a four-digit year and the terminating zero.
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

}  // namespace platform
