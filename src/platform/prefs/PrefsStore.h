#pragma once
#include <string>
#include <string_view>

namespace platform {

class PrefsDatabase;

// The preference store as the game calls it: static, over the database the host installs.
// With none installed the calls go to a database in memory, so the game always runs.
// A missing key, or one stored as another type, reads as the fallback.
class PrefsStore {
 public:
  // The database is not owned; nullptr uninstalls. A database uninstalls itself when destroyed.
  static void Install(PrefsDatabase* database);
  static PrefsDatabase* CurrentOrNull();

  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0.0f);
  static std::string GetString(std::string_view key, std::string fallback = "");
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Writes the changes to storage at once (traced as "prefs save"); false if that failed.
  static bool Save();

 private:
  static PrefsDatabase& Current();
};

}  // namespace platform
