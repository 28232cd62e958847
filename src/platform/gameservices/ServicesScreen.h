#pragma once
#include "platform/gameservices/GameServicesClient.h"

namespace platform {

// The client's two screens, drawn over the game: the achievements (locked and unlocked, with
// their dates) and the leaderboard (the top ten runs and the player's best with its rank).
class ServicesScreen {
 public:
  static void Open(GameServicesClient::Screen screen, GameServicesClient& client);
};

}  // namespace platform
