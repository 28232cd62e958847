#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform::ads {

// How the local SDK behaves: set under "ads" in content/settings.json, overridden by --ads.
struct AdBehaviour {
  enum class Fill { Always, Never, FailEvery };

  double loadSeconds = 1.5;   // from a load call to its report
  double videoSeconds = 5.0;  // the countdown of a shown video
  Fill fill = Fill::Always;
  int failEvery = 0;          // FailEvery: every Nth load fails
  bool showFails = false;     // every show reports failed to show
  // Sprite names (from content) that the in-house video shows.
  std::vector<std::string> trailerSprites;

  // The settings' "ads" object; throws std::invalid_argument naming the bad field.
  static AdBehaviour FromJson(const nlohmann::json& settings);
  // One --ads value: always, never, fail-every:N (N >= 1) or show-fails. Throws
  // std::invalid_argument for anything else.
  void Override(const std::string& mode);
  // Whether the load with this number (1, 2, ...) is filled.
  bool Fills(long long loadNumber) const;

  // What content/settings.json set (the defaults until it is read); the host starts from it.
  static const AdBehaviour& FromContent();
  static void SetFromContent(AdBehaviour behaviour);
};

}  // namespace platform::ads
