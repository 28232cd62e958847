#pragma once
#include <string>

namespace platform {

// What the game knows of itself.
class Application {
 public:
  static constexpr const char* productName = "Moodcut";
  static constexpr const char* companyName = "Quorvel";
  static std::string Version();
  // Ends the game after this frame (nothing happens when no world is running).
  static void Quit();
};

}  // namespace platform
