/*
 * Shows a modal card with five stars and a refusal button, and passes one answer to a callback.
 * Show opens the card on the world's overlay stack; clicks and the back key both end in Answer,
 * which closes the card and then runs the callback. Controls and Draw take their rectangles from
 * the same constants and StarRect, so what is drawn and what is reported as clickable stay in
 * step.
 */
#include "platform/review/ReviewPrompt.h"

#include <utility>

#include "platform/core/World.h"
#include "platform/device/BackKey.h"
#include "platform/localization/Localization.h"
#include "platform/overlay/OverlayPainter.h"
#include "platform/overlay/OverlayStack.h"

namespace platform {

namespace {

constexpr SDL_FRect kScreen{0, 0, 1080, 1920};
constexpr SDL_FRect kCard{110, 640, 860, 640};
constexpr SDL_FRect kNotNow{290, 1110, 500, 130};
constexpr float kStarSize = 130, kStarGap = 150, kStarTop = 920;
constexpr Color kShade{0, 0, 0, 0.6f};
constexpr Color kCardColor{0.13f, 0.17f, 0.28f, 1};
constexpr Color kButtonColor{0.18f, 0.22f, 0.37f, 1};
constexpr Color kStarColor{1, 0.79f, 0.24f, 1};
constexpr Color kText{0.96f, 0.96f, 1, 1};
constexpr Color kDim{0.54f, 0.58f, 0.72f, 1};

// One pointer shared by all cards, returned by reference so that SetStarSprite can assign through
// it.
const Sprite*& StarSprite() {
  static const Sprite* sprite = nullptr;
  return sprite;
}

SDL_FRect StarRect(int index) {  // index 0 .. 4
  // Centres the row on x = 540: star 0 starts at 540 - 300 - 65 = 175 and star 4 ends at 775 + 130
  // = 905.
  return {540 - 2 * kStarGap - kStarSize / 2 + static_cast<float>(index) * kStarGap, kStarTop, kStarSize, kStarSize};
}

std::string StarName(int index) { return "ReviewStar" + std::to_string(index + 1); }

}  // namespace

void ReviewPrompt::Show(Answered answered) {
  World* world = World::CurrentOrNull();
  // With no world to hold a card the callback still runs, at once, so a caller waiting for an
  // answer is not left hanging.
  if (!world) return answered(ServicesStore::ReviewAnswer::NotNow);
  world->Service<OverlayStack>().Open(std::make_shared<ReviewPrompt>(std::move(answered)));
}

void ReviewPrompt::SetStarSprite(const Sprite* sprite) { StarSprite() = sprite; }

std::vector<ModalOverlay::Control> ReviewPrompt::Controls() const {
  std::vector<Control> controls;
  for (int i = 0; i < 5; ++i) controls.push_back({StarName(i), StarRect(i)});
  controls.push_back({"ReviewNotNowButton", kNotNow});
  return controls;
}

void ReviewPrompt::OnClick(const std::string& control) {
  for (int i = 0; i < 5; ++i) {
    // Star index 0 becomes answer 1, so the enum's star values must run from 1 to 5 in order.
    if (control == StarName(i)) return Answer(static_cast<ServicesStore::ReviewAnswer>(i + 1));
  }
  if (control == "ReviewNotNowButton") Answer(ServicesStore::ReviewAnswer::NotNow);
}

void ReviewPrompt::Update(double) {
  World* world = World::CurrentOrNull();
  // Only the topmost overlay takes the back key, so a card covered by another one stays open.
  if (BackKey::Pressed() && world && world->Service<OverlayStack>().Top() == this) Answer(ServicesStore::ReviewAnswer::NotNow);
}

void ReviewPrompt::Answer(ServicesStore::ReviewAnswer answer) {
  if (!_answered) return;  // answered already
  // Emptying the member first makes a repeated answer return early. The local copy also keeps the
  // callback alive if closing releases the last reference to this card.
  const Answered answered = std::exchange(_answered, nullptr);
  if (World* world = World::CurrentOrNull()) world->Service<OverlayStack>().Close(this);
  answered(answer);
}

void ReviewPrompt::Draw(Renderer& renderer) {
  OverlayPainter paint(renderer);
  paint.Fill(kScreen, kShade);
  paint.Fill(kCard, kCardColor);
  paint.Label(Localization::Text("review.title"), {kCard.x + 40, kCard.y + 50, kCard.w - 80, 110}, 64, kText);
  paint.Label(Localization::Text("review.subtitle"), {kCard.x + 40, kCard.y + 160, kCard.w - 80, 90}, 42, kDim);
  for (int i = 0; i < 5; ++i) {
    if (StarSprite()) {
      paint.Picture(StarSprite(), StarRect(i), kStarColor);
    } else {
      const SDL_FRect r = StarRect(i);
      paint.Fill({r.x + 20, r.y + 20, r.w - 40, r.h - 40}, kStarColor);
    }
  }
  paint.Fill(kNotNow, kButtonColor);
  paint.Label(Localization::Text("review.not_now"), kNotNow, 48, kText);
}

}  // namespace platform
