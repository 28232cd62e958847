#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// The whole file, or nothing when it cannot be opened.
std::optional<std::string> ReadTextFile(const std::filesystem::path& path);

// Parses a content file's text; malformed JSON is a ContentError naming the file, line and column.
nlohmann::json ParseContentJson(const std::string& text, const std::string& shownName);

// The message of a JSON library exception without its "[json.exception...] " prefix.
std::string JsonErrorText(const nlohmann::json::exception& error);

}  // namespace platform
