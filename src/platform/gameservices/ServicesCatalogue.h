#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

// What the game-services console knows of a published game: its achievements, events and
// leaderboards by identifier, with the titles the screens show, and the screens' own texts, each
// in English and Russian. Read from a content file; `name` is the item's name in the game's code.
struct ServicesCatalogue {
  struct Localized {
    std::string en, ru;
    const std::string& In(bool russian) const { return russian && !ru.empty() ? ru : en; }
  };
  struct Item {
    std::string name;
    std::string id;
    Localized title;
    Localized description;
  };

  std::vector<Item> achievements;
  std::vector<Item> events;
  std::vector<Item> leaderboards;
  std::map<std::string, Localized, std::less<>> texts;  // the screens' captions by key

  // Throws ContentError naming `file` and the entry at fault.
  static ServicesCatalogue FromJson(const nlohmann::json& json, const std::string& file);

  // The identifier of the item called `name` in the game's code; empty when there is none.
  static const std::string& IdOf(const std::vector<Item>& items, std::string_view name);
  const Item* FindAchievement(std::string_view id) const;
  bool HasEvent(std::string_view id) const;
  const Item* FindLeaderboard(std::string_view id) const;
  // A screen caption in the current language; the key itself when the catalogue lacks it.
  std::string Text(std::string_view key) const;

  // The catalogue the running game was given (empty until content names one).
  static const ServicesCatalogue& Current();
  static void SetCurrent(ServicesCatalogue catalogue);
};

}  // namespace platform
