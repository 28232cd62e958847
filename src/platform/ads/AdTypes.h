#pragma once
#include <string>

namespace platform::ads {

// What a load asks for: nothing. The game targets no one.
struct AdRequest {};

// What a watched video earned, as the ad network names it.
struct AdReward {
  double amount = 1.0;
  std::string type = "reward";
};

// Why a load or a show failed.
struct AdError {
  std::string message;
};

}  // namespace platform::ads
