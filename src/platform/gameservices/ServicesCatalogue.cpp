/*
 * Builds the catalogue of achievements, events and leaderboards from JSON and holds the one in
 * use. Reading is strict: an unknown section, a wrong type, or an empty or repeated name or id
 * throws a ContentError naming the file and the place, so FromJson returns a complete catalogue or
 * none. It does not install its result; SetCurrent does, and until then Current has empty lists.
 * SetCurrent overwrites the shared object in place, so Item pointers and id references taken from
 * it must not be kept across that call.
 */
#include "platform/gameservices/ServicesCatalogue.h"

#include <algorithm>
#include <set>

#include "platform/content/ContentError.h"

namespace platform {

namespace {

ServicesCatalogue& Installed() {
  static ServicesCatalogue catalogue;
  return catalogue;
}

[[noreturn]] void Fail(const std::string& file, const std::string& where, const std::string& what) {
  throw ContentError(file + ": " + where + ": " + what);
}

// A missing field gives an empty string, while one of the wrong type throws.
std::string ReadText(const nlohmann::json& entry, const char* field, const std::string& file,
                     const std::string& where) {
  if (!entry.contains(field)) return {};
  if (!entry[field].is_string()) Fail(file, where + "." + field, "expected a translation key");
  return entry[field].get<std::string>();
}

std::vector<ServicesCatalogue::Item> ReadItems(const nlohmann::json& json, const std::string& key,
                                               const std::string& file) {
  std::vector<ServicesCatalogue::Item> items;
  if (!json.contains(key)) return items;
  if (!json[key].is_array()) Fail(file, key, "expected a list");
  // These sets live for one list, so an event and an achievement may share an id or a name.
  std::set<std::string> ids, names;
  for (size_t i = 0; i < json[key].size(); ++i) {
    const nlohmann::json& entry = json[key][i];
    // The position counts from zero, so the third event is reported as events[2].
    const std::string where = key + "[" + std::to_string(i) + "]";
    if (!entry.is_object()) Fail(file, where, "expected an object");
    for (const char* field : {"name", "id"}) {
      // The order matters: a missing key must not be read from a const object, and get on a
      // non-string would throw the JSON library's own exception instead of ContentError.
      if (!entry.contains(field) || !entry[field].is_string() || entry[field].get<std::string>().empty())
        Fail(file, where + "." + field, "expected a non-empty text");
    }
    ServicesCatalogue::Item item{entry["name"].get<std::string>(), entry["id"].get<std::string>(), {}, {}};
    if (!ids.insert(item.id).second) Fail(file, where + ".id", "\"" + item.id + "\" is listed twice");
    if (!names.insert(item.name).second) Fail(file, where + ".name", "\"" + item.name + "\" is listed twice");
    item.title = ReadText(entry, "title", file, where);
    item.description = ReadText(entry, "description", file, where);
    items.push_back(std::move(item));
  }
  return items;
}

// The result points into the given vector and is valid only while that element stays in place.
const ServicesCatalogue::Item* FindId(const std::vector<ServicesCatalogue::Item>& items, std::string_view id) {
  const auto it = std::find_if(items.begin(), items.end(), [&](const auto& item) { return item.id == id; });
  return it == items.end() ? nullptr : &*it;
}

}  // namespace

ServicesCatalogue ServicesCatalogue::FromJson(const nlohmann::json& json, const std::string& file) {
  if (!json.is_object()) Fail(file, "top level", "expected an object");
  // A misspelt section name fails here instead of passing as an absent, and so empty, list.
  for (const auto& [key, value] : json.items()) {
    if (key != "achievements" && key != "events" && key != "leaderboards" && key != "looks")
      Fail(file, key, "unknown entry");
  }
  ServicesCatalogue catalogue;
  catalogue.achievements = ReadItems(json, "achievements", file);
  catalogue.events = ReadItems(json, "events", file);
  catalogue.leaderboards = ReadItems(json, "leaderboards", file);
  if (json.contains("looks")) {
    const nlohmann::json& looks = json["looks"];
    if (!looks.is_object()) Fail(file, "looks", "expected an object of sprite names");
    for (const auto& [key, value] : looks.items()) {
      if (key != "unlocked" && key != "locked") Fail(file, "looks." + key, "unknown entry");
      if (!value.is_string()) Fail(file, "looks." + key, "expected a sprite name");
    }
    // Present values are known to be strings by now, so the fallback applies only to an absent
    // key.
    catalogue.unlockedIcon = looks.value("unlocked", "");
    catalogue.lockedIcon = looks.value("locked", "");
  }
  return catalogue;
}

const std::string& ServicesCatalogue::IdOf(const std::vector<Item>& items, std::string_view name) {
  // Static because the function returns a reference, which has to outlive the call when no item
  // has the name.
  static const std::string none;
  const auto it = std::find_if(items.begin(), items.end(), [&](const Item& item) { return item.name == name; });
  return it == items.end() ? none : it->id;
}

const ServicesCatalogue::Item* ServicesCatalogue::FindAchievement(std::string_view id) const {
  return FindId(achievements, id);
}
bool ServicesCatalogue::HasEvent(std::string_view id) const { return FindId(events, id) != nullptr; }
const ServicesCatalogue::Item* ServicesCatalogue::FindLeaderboard(std::string_view id) const {
  return FindId(leaderboards, id);
}

const ServicesCatalogue& ServicesCatalogue::Current() { return Installed(); }
void ServicesCatalogue::SetCurrent(ServicesCatalogue catalogue) { Installed() = std::move(catalogue); }

}  // namespace platform
