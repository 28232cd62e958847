#pragma once
#include <filesystem>

namespace platform {

// The content folder: the one asked for, else the one installed beside the program, else the
// source tree's (a developer build). Throws ContentError when there is none.
std::filesystem::path FindContentDir(const std::filesystem::path& asked);

}  // namespace platform
