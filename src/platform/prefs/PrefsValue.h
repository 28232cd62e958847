#pragma once
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace platform {

// One stored preference. The alternative's index is the number kept in the file's `type`
// column: 0 integer, 1 float, 2 UTF-8 string.
using PrefsValue = std::variant<int, float, std::string>;

// Every preference by key, sorted; string_view lookups need no copy of the key.
using PrefsValues = std::map<std::string, PrefsValue, std::less<>>;

}  // namespace platform
