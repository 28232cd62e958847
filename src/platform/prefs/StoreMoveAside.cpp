#include "platform/prefs/StoreMoveAside.h"

#include <fcntl.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <string_view>
#include <system_error>

namespace platform {

namespace {

namespace fs = std::filesystem;

// A sidecar left beside a fresh store would be taken for the fresh store's own journal, so
// every one of them travels with the broken file.
constexpr std::array<std::string_view, 3> kSidecars{"-journal", "-wal", "-shm"};

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
  fs::path result = path;
  result += suffix;
  return result;
}

bool Exists(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

bool AnyNameTaken(const fs::path& target) {
  if (Exists(target)) return true;
  for (std::string_view sidecar : kSidecars) {
    if (Exists(WithSuffix(target, sidecar))) return true;
  }
  return false;
}

// Renames without ever replacing `to`, so an earlier broken store is never lost, even when
// another process picks the same name at the same moment.
std::error_code MoveWithoutReplacing(const fs::path& from, const fs::path& to) {
#ifdef RENAME_NOREPLACE
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
  const int error = errno;
  if (error != EINVAL && error != ENOSYS) return {error, std::generic_category()};
#endif
  // The file system cannot refuse to replace; checking first is the best left.
  if (Exists(to)) return std::make_error_code(std::errc::file_exists);
  std::error_code result;
  fs::rename(from, to, result);
  return result;
}

}  // namespace

std::optional<fs::path> MoveStoreAside(const fs::path& store, std::string& problem) {
  for (unsigned long n = 1;; ++n) {
    const fs::path target = WithSuffix(store, ".broken-" + std::to_string(n));
    if (AnyNameTaken(target)) continue;
    const std::error_code moved = MoveWithoutReplacing(store, target);
    if (moved == std::errc::file_exists) continue;
    if (moved) {
      problem = moved.message();
      return std::nullopt;
    }
    for (std::string_view sidecar : kSidecars) {
      const fs::path from = WithSuffix(store, sidecar);
      if (!Exists(from)) continue;
      if (const std::error_code error = MoveWithoutReplacing(from, WithSuffix(target, sidecar))) {
        problem = "moved to " + target.string() + " but " + from.filename().string() + " stayed behind: " +
                  error.message();
        return std::nullopt;
      }
    }
    return target;
  }
}

}  // namespace platform
