/*
 * Draws one row per catalogue achievement, matched by id with the progress copied from the store
 * when the screen was built. The catalogue drives the loop, so an item without stored progress
 * still gets a locked row, and a stored id that the catalogue lacks is not shown. Anything
 * unlocked after construction does not appear on this screen object.
 */
#include "platform/gameservices/AchievementsScreen.h"

#include "platform/content/ContentError.h"
#include "platform/content/ContentLibrary.h"
#include "platform/gameservices/ScreenText.h"
#include "platform/gameservices/ServicesCatalogue.h"
#include "platform/localization/Localization.h"
#include "platform/overlay/OverlayPainter.h"

namespace platform {

namespace {
constexpr float kRowHeight = 175, kRowGap = 15;

// Gives null for an empty name, when there is no content library, or when the lookup throws
// ContentError.
const Sprite* Icon(const std::string& name) {
  ContentLibrary* content = ContentLibrary::CurrentOrNull();
  if (name.empty() || !content) return nullptr;
  try {
    return content->FindSprite(name);
  } catch (const ContentError&) {
    return nullptr;  // checked at start-up; a screen is never worth a crash
  }
}
}  // namespace

AchievementsScreen::AchievementsScreen(const ServicesStore& store)
    : _achievements(store.Achievements()),
      _unlockedIcon(Icon(ServicesCatalogue::Current().unlockedIcon)),
      _lockedIcon(Icon(ServicesCatalogue::Current().lockedIcon)) {}

void AchievementsScreen::DrawBody(OverlayPainter& paint) {
  float y = kBodyTop;
  for (const ServicesCatalogue::Item& item : ServicesCatalogue::Current().achievements) {
    const auto found = _achievements.find(item.id);
    // An entry without a date still counts as locked; this test also guards the date that is read
    // through found below.
    const bool unlocked = found != _achievements.end() && found->second.unlockedAt;
    paint.Fill({60, y, 960, kRowHeight}, kRow);
    paint.Picture(unlocked ? _unlockedIcon : _lockedIcon, {90, y + 37, 100, 100}, unlocked ? kGold : kDim);
    paint.Label(Localization::Text(item.title), {220, y + 20, 560, 70}, 46, unlocked ? kText : kDim,
                TextAlign::MiddleLeft);
    paint.Label(Localization::Text(item.description), {220, y + 90, 560, 65}, 32, kDim, TextAlign::MiddleLeft, true);
    const std::string status = unlocked ? ScreenText("services.unlocked", {FormatDate(*found->second.unlockedAt)})
                                        : Localization::Text("services.locked");
    paint.Label(status, {790, y, 210, kRowHeight}, 30, unlocked ? kGold : kDim, TextAlign::MiddleRight, true);
    // Each row starts 190 below the one before: 175 of height plus 15 of gap.
    y += kRowHeight + kRowGap;
  }
}

}  // namespace platform
