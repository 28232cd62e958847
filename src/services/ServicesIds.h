#pragma once
#include <string>
#include <string_view>

// The identifiers the game-services console gave the published game, read from the services
// catalogue in content by the name of the operation that uses each. A name the catalogue lacks
// reads as empty, with one log line: the report is then dropped.
namespace ServicesIds {
std::string Achievement(std::string_view name);
std::string Event(std::string_view name);
std::string Leaderboard(std::string_view name);
}  // namespace ServicesIds
