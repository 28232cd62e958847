/*
 * Picks the first candidate folder that holds scenes/scenes.json, but a folder asked for is either
 * used or refused, with no fallback.
 */
#include "platform/host/ContentDir.h"

#include <SDL.h>

#include "platform/content/ContentError.h"

namespace platform {

namespace {
bool HasScenes(const std::filesystem::path& dir) {
  // With an error code, a missing or unreadable path gives false instead of throwing, so the
  // search can go on.
  std::error_code ec;
  return std::filesystem::is_regular_file(dir / "scenes" / "scenes.json", ec);
}
}  // namespace

std::filesystem::path FindContentDir(const std::filesystem::path& asked) {
  if (!asked.empty()) {
    if (!HasScenes(asked)) throw ContentError(asked.string() + ": not a content folder (no scenes/scenes.json)");
    return asked;
  }
  if (char* base = SDL_GetBasePath()) {
    // A base of /usr/bin/ gives /usr/bin/../share/moodcut/content.
    const std::filesystem::path beside = std::filesystem::path(base) / ".." / "share" / "moodcut" / "content";
    SDL_free(base);
    if (HasScenes(beside)) return beside;
  }
  const std::filesystem::path source = MOODCUT_SOURCE_CONTENT_DIR;
  if (HasScenes(source)) return source;
  throw ContentError("no content folder found (give one with --content)");
}

}  // namespace platform
