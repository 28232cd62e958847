#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Names of content files are content-relative paths with forward slashes ("sprites/gem.png").
// One spelling per file: no empty, "." or ".." segments, no backslashes, nothing absolute, so a
// name can never reach outside the content folder and every file has a single cache key.
// Returns what is wrong with a name, or an empty string when it is fine.
std::string ProblemWithContentName(std::string_view name);

// How a content file is shown in messages: the content folder's own name, then the file
// ("content/scenes/game.json"), so that the line reads the same wherever the folder lives.
std::string DisplayContentPath(const std::filesystem::path& root, std::string_view relPath);

// The last segment of a content name ("weapons/Sword" -> "Sword").
std::string LastSegment(std::string_view name);

}  // namespace platform
