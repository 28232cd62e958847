#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Names of content files are content-relative paths with forward slashes ("sprites/gem.png").
// One spelling per file: no empty, "." or ".." segments, no backslashes, nothing absolute, so a
// name can never reach outside the content folder and every file has a single cache key.
// Names are also short enough for any file system (a part of at most 255 bytes) and hold no
// control characters. Returns what is wrong with a name, or an empty string when it is fine.
constexpr size_t kMaxSegmentLength = 255;
constexpr size_t kMaxContentNameLength = 1024;
std::string ProblemWithContentName(std::string_view name);

// Whether a regular file is there; a path the file system refuses is no file, never an exception.
bool IsContentFile(const std::filesystem::path& path);

// How a content file is shown in messages: the content folder's own name, then the file
// ("content/scenes/game.json"), so that the line reads the same wherever the folder lives.
std::string DisplayContentPath(const std::filesystem::path& root, std::string_view relPath);

// The last segment of a content name ("weapons/Sword" -> "Sword").
std::string LastSegment(std::string_view name);

}  // namespace platform
