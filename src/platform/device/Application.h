#pragma once
#include <string>

namespace platform {

// Who the game is: handed to the runtime by the program's entry point, so that nothing below
// the game hard-codes its name.
struct AppInfo {
  std::string productName;
  std::string companyName;
  std::string version;
};

// What the game knows of itself. The runtime fills it in from the AppInfo it was given, and
// empties it when it goes.
class Application {
 public:
  static inline std::string productName;
  static inline std::string companyName;
  static std::string Version();
  // Ends the game after this frame (nothing happens when no world is running).
  static void Quit();

  static void SetInfo(const AppInfo& info);
};

}  // namespace platform
