#pragma once
#include <functional>

#include "platform/gameservices/ServicesStore.h"

namespace platform {

// The review card over the game: a line asking for a rating, five stars and "Not now". The game
// is paused while it shows; it goes at the first answer (the back key answers "Not now").
class ReviewPrompt {
 public:
  static void Show(std::function<void(ServicesStore::ReviewAnswer)> answered);
};

}  // namespace platform
