#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// The length in seconds of a RIFF/WAVE file, from its header (format and data chunks); nothing,
// with the reason in `problem`, when the file is not a readable WAV.
std::optional<float> WavLength(const std::filesystem::path& path, std::string& problem);

}  // namespace platform
