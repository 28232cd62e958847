#pragma once
// Running the game on mutated files and judging how it ended: a normal end (exit 0) or one
// clear line (exit 2) is fine; a crash, a sanitizer report or a long or many-line error is not.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/Process.h"

namespace fuzz {

// How many cases and frames a run takes; the environment may ask for more than CI runs
// (bench/fuzz_content.sh runs thousands of cases of 600 frames).
inline int FromEnvironment(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::atoi(value) : fallback;
}

// Empty when the run ended as it should; otherwise why not.
std::string Verdict(const test_support::ProcessResult& run);

// A copy of the game's content folder under `into`: every file a link to the real one, except
// `replaced`, whose text is `text`.
void LinkContent(const std::filesystem::path& into, const std::string& replaced, const std::string& text);

// The game's JSON files, by content-relative name, sorted; only those starting with `prefix`
// when one is given.
std::vector<std::string> ContentJsonFiles(const char* prefix = nullptr);

// Runs the game headless with autoplay on `content` and `data` for `frames` frames; `scene` -1
// starts as a player's first start does.
test_support::ProcessResult RunAutoplay(const std::filesystem::path& content, const std::filesystem::path& data,
                                        int frames, int scene, const std::vector<std::string>& extra = {});

}  // namespace fuzz
