#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

// What the game-services console knows of a published game: its achievements, events and
// leaderboards by identifier. Read from a content file; `name` is the item's name in the game's
// code, `title` and `description` are keys of the translation tables (content/locale/).
struct ServicesCatalogue {
  struct Item {
    std::string name;
    std::string id;
    std::string title;
    std::string description;
  };

  std::vector<Item> achievements;
  std::vector<Item> events;
  std::vector<Item> leaderboards;
  // Sprite names of the achievements screen's icons (content-relative; empty: none).
  std::string unlockedIcon, lockedIcon;

  // Throws ContentError naming `file` and the entry at fault.
  static ServicesCatalogue FromJson(const nlohmann::json& json, const std::string& file);

  // The identifier of the item called `name` in the game's code; empty when there is none.
  static const std::string& IdOf(const std::vector<Item>& items, std::string_view name);
  const Item* FindAchievement(std::string_view id) const;
  bool HasEvent(std::string_view id) const;
  const Item* FindLeaderboard(std::string_view id) const;

  // The catalogue the running game was given (empty until content names one).
  static const ServicesCatalogue& Current();
  static void SetCurrent(ServicesCatalogue catalogue);
};

}  // namespace platform
