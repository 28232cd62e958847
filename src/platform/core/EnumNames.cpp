/*
 * Holds a table of number and name pairs for each registered enum type, found by C++ type or by a
 * scan for the registered type name.
 */
#include "platform/core/EnumNames.h"

#include <map>

namespace platform {

namespace {
struct Entry {
  std::string typeName;
  EnumNames::Table names;
};
std::map<std::type_index, Entry>& Registry() {
  static std::map<std::type_index, Entry> registry;
  return registry;
}
}  // namespace

void EnumNames::Register(std::type_index type, std::string typeName, Table names) {
  Registry()[type] = Entry{std::move(typeName), std::move(names)};
}

const EnumNames::Table* EnumNames::Find(std::type_index type) {
  auto it = Registry().find(type);
  return it == Registry().end() ? nullptr : &it->second.names;
}

const EnumNames::Table* EnumNames::FindByTypeName(std::string_view typeName) {
  for (const auto& [type, entry] : Registry())
    if (entry.typeName == typeName) return &entry.names;
  return nullptr;
}

std::optional<int> EnumNames::Parse(const Table& table, std::string_view name) {
  // The match is exact, case included: with {0, "Menu"}, {1, "Game"}, "Game" gives 1 and "game"
  // gives nullopt.
  for (const auto& [number, n] : table)
    if (n == name) return number;
  return std::nullopt;
}

}  // namespace platform
