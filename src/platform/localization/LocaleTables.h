#pragma once
#include <map>
#include <string>
#include <vector>

namespace platform {

class ContentLibrary;

// The translation tables of a content folder: locale/<Language>.json, one flat JSON object of
// key to text per language, named by the language ("English.json", "Russian.json"). Every table
// holds the same keys. A table that is not such an object is broken content (ContentError).
class LocaleTables {
 public:
  static constexpr const char* FOLDER = "locale";
  // The language the texts are written in first; any other table falls back to it.
  static constexpr const char* AUTHORED_LANGUAGE = "English";

  LocaleTables() = default;  // no tables: every text shows its key
  explicit LocaleTables(ContentLibrary& library);

  std::vector<std::string> Languages() const;
  bool Has(const std::string& language) const { return _tables.count(language) > 0; }
  // The text of `key` in `language`, or null when that table lacks it.
  const std::string* Find(const std::string& language, const std::string& key) const;
  const std::map<std::string, std::string>& Table(const std::string& language) const;

 private:
  std::map<std::string, std::map<std::string, std::string>> _tables;
};

}  // namespace platform
