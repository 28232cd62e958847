#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// Moves a store file that cannot be read out of the way, to `<store>.broken-N` with the first
// free N from 1, together with its SQLite sidecars (-journal, -wal, -shm) under the same N.
// Nothing is ever overwritten or deleted. Returns where the store went, or nullopt with the
// reason in `problem` when it (or a sidecar) could not be moved.
std::optional<std::filesystem::path> MoveStoreAside(const std::filesystem::path& store, std::string& problem);

}  // namespace platform
