#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "platform/prefs/SqliteFile.h"

namespace platform {

// Moves a store file that cannot be read out of the way, to `<store>.broken-N` with the first
// free N from 1, together with its SQLite sidecars (-journal, -wal, -shm) under the same N.
// Nothing is ever overwritten or deleted. Returns where the store went, or nullopt with the
// reason in `problem` when it (or a sidecar) could not be moved.
std::optional<std::filesystem::path> MoveStoreAside(const std::filesystem::path& store, std::string& problem);

// Opens a store through `open(path)`, whose result has a `status` and a `problem`. A store that
// is Broken is moved aside and opened afresh, and `movedNote` says so ("<path> could not be read
// (<why>); moved it to <where>"). When the result is not Ready, its `problem` is the whole reason.
template <class Open>
auto OpenMovingBrokenAside(const std::filesystem::path& path, Open&& open, std::string& movedNote) {
  auto opened = open(path);
  if (opened.status == sqlite::Status::Broken) {
    std::string moveProblem;
    const std::optional<std::filesystem::path> movedTo = MoveStoreAside(path, moveProblem);
    if (!movedTo) {
      opened.status = sqlite::Status::Unavailable;
      opened.problem = path.string() + " cannot be read (" + opened.problem + ") and could not be moved aside (" +
                       moveProblem + ")";
      return opened;
    }
    movedNote = path.string() + " could not be read (" + opened.problem + "); moved it to " + movedTo->string();
    opened = open(path);
  }
  if (opened.status != sqlite::Status::Ready) opened.problem = "cannot open " + path.string() + " (" + opened.problem + ")";
  return opened;
}

}  // namespace platform
