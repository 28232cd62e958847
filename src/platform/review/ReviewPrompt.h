#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gameservices/ServicesStore.h"
#include "platform/overlay/ModalOverlay.h"

namespace platform {

struct Sprite;

// The review card over the game: a line asking for a rating, five stars (ReviewStar1 ...
// ReviewStar5) and "Not now" (ReviewNotNowButton). The game is paused while it shows; it goes at
// the first answer, and the back key answers "Not now".
class ReviewPrompt : public ModalOverlay, public std::enable_shared_from_this<ReviewPrompt> {
 public:
  using Answered = std::function<void(ServicesStore::ReviewAnswer)>;

  // Opens a card over the current world.
  static void Show(Answered answered);
  // The star picture, from content (nothing set: the stars are drawn as plain squares).
  static void SetStarSprite(const Sprite* sprite);

  explicit ReviewPrompt(Answered answered) : _answered(std::move(answered)) {}

  std::string Title() const override { return "the review prompt"; }
  std::vector<Control> Controls() const override;
  void OnClick(const std::string& control) override;
  void Update(double now) override;
  void Draw(Renderer& renderer) override;

 private:
  void Answer(ServicesStore::ReviewAnswer answer);

  Answered _answered;
};

}  // namespace platform
