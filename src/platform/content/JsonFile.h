#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// The whole file, or nothing when it cannot be opened.
std::optional<std::string> ReadTextFile(const std::filesystem::path& path);

// How deep arrays and objects may nest in a content file. The deepest real file nests about
// twenty levels; the cap keeps every reader of the tree, recursive or not, far from the stack's end.
constexpr int kMaxJsonDepth = 128;

// Parses a content file's text; malformed JSON (nesting deeper than kMaxJsonDepth, a number
// beyond the range of a double) is a ContentError naming the file, line and column.
nlohmann::json ParseContentJson(const std::string& text, const std::string& shownName);

// A JSON value as a message echoes it: its text, cut to a readable length.
std::string ShownJson(const nlohmann::json& value);

// The message of a JSON library exception without its "[json.exception...] " prefix.
std::string JsonErrorText(const nlohmann::json::exception& error);

}  // namespace platform
