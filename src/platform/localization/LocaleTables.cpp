/*
 * Reads the translation tables once, in the constructor, into a map of maps that the const lookups
 * share. A file's stem becomes the language name, so "Russian.json" is found as "Russian", case
 * included. Find answers a miss with null and Table with an empty map, so neither needs Has called
 * first.
 */
#include "platform/localization/LocaleTables.h"

#include <filesystem>

#include "platform/content/ContentError.h"
#include "platform/content/ContentLibrary.h"

namespace platform {

LocaleTables::LocaleTables(ContentLibrary& library) {
  const std::filesystem::path folder = library.Root() / FOLDER;
  std::error_code ec;
  // A content folder without translations is accepted: it gives no tables rather than an error.
  if (!std::filesystem::is_directory(folder, ec)) return;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    const std::string language = entry.path().stem().string();
    const std::string file = std::string(FOLDER) + "/" + entry.path().filename().string();
    const nlohmann::json& document = library.Document(file);
    if (!document.is_object())
      throw ContentError(library.Display(file) + ": a translation table is one object of key to text");
    // Made before the keys are read, so an empty object still counts as a language.
    auto& table = _tables[language];
    for (const auto& [key, text] : document.items()) {
      if (!text.is_string())
        throw ContentError(library.Display(file) + ": key \"" + key + "\": the text must be a string");
      table.emplace(key, text.get<std::string>());
    }
  }
}

std::vector<std::string> LocaleTables::Languages() const {
  std::vector<std::string> names;
  for (const auto& [language, table] : _tables) names.push_back(language);
  return names;
}

// The pointer leads into the table itself, so it must not outlive this object.
const std::string* LocaleTables::Find(const std::string& language, const std::string& key) const {
  auto table = _tables.find(language);
  if (table == _tables.end()) return nullptr;
  auto text = table->second.find(key);
  return text == table->second.end() ? nullptr : &text->second;
}

const std::map<std::string, std::string>& LocaleTables::Table(const std::string& language) const {
  // Static, so the reference returned for an unknown language stays valid.
  static const std::map<std::string, std::string> kNone;
  auto table = _tables.find(language);
  return table == _tables.end() ? kNone : table->second;
}

}  // namespace platform
