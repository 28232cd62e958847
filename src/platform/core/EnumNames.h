#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace platform {

// Names of enumeration values, shared by the trace (which writes enums by name) and by
// content (which may give an enum by name or by number).
class EnumNames {
 public:
  using Table = std::vector<std::pair<int, std::string>>;

  static void Register(std::type_index type, std::string typeName, Table names);
  static const Table* Find(std::type_index type);
  static const Table* FindByTypeName(std::string_view typeName);

  template <class E>
  static std::string NameOf(E value) {
    static_assert(std::is_enum_v<E>);
    const int number = static_cast<int>(value);
    if (const Table* table = Find(typeid(E)))
      for (const auto& [n, name] : *table)
        if (n == number) return name;
    return std::to_string(number);
  }

  static std::optional<int> Parse(const Table& table, std::string_view name);
};

// Registers an enum's names at static-initialisation time:
//   MOODCUT_ENUM_NAMES(CanvasState, {{0, "Menu"}, {1, "Game"}});
#define MOODCUT_ENUM_NAMES(Type, ...)                                                   \
  static const bool moodcut_enum_names_##Type = [] {                                    \
    ::platform::EnumNames::Register(typeid(Type), #Type, ::platform::EnumNames::Table __VA_ARGS__); \
    return true;                                                                        \
  }()

}  // namespace platform
