// Support code of the fuzzing tests (no tests of its own).
#include "fuzz/FuzzRun.h"

#include <algorithm>
#include <sstream>

namespace fuzz {

namespace fs = std::filesystem;

std::string Verdict(const test_support::ProcessResult& run) {
  std::vector<std::string> lines;
  std::istringstream in(run.err);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // Sanitizer text is looked for before the exit status, so a run that reports one fails even when
  // it ends with 0 or 2.
  for (const std::string& line : lines)
    if (line.find("Sanitizer") != std::string::npos || line.find("runtime error") != std::string::npos)
      return "sanitizer report: " + line.substr(0, 300);
  for (const std::string& line : lines)
    if (line.size() > 1000) return "a line of " + std::to_string(line.size()) + " bytes";
  if (run.status == 0) return {};
  if (run.status != 2) return "exit status " + std::to_string(run.status) + (lines.empty() ? "" : ": " + lines.back().substr(0, 300));
  // Other output may come before the error line, but exactly one line may start with the prefix
  // and it must be the last.
  const long errors = std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("moodcut: ", 0) == 0; });
  if (lines.empty() || lines.back().rfind("moodcut: ", 0) != 0 || errors != 1)
    return "exit status 2 without one error line: " + run.err.substr(0, 300);
  if (lines.back().size() > 300) return "an error line of " + std::to_string(lines.back().size()) + " bytes";
  return {};
}

void LinkContent(const fs::path& into, const std::string& replaced, const std::string& text) {
  // Folders on the way to the replaced file are made; everything beside them is one link, so a
  // case costs a few dozen links rather than one per file.
  fs::path real = MOODCUT_SOURCE_CONTENT_DIR, copy = into;
  fs::create_directories(copy);
  // For "templates/Emoji.json" the first pass links everything beside "templates" and makes that
  // folder; the second links every template except Emoji.json, and `copy` ends as the file's own
  // path.
  for (const fs::path& step : fs::path(replaced)) {
    for (const auto& entry : fs::directory_iterator(real))
      if (entry.path().filename() != step) fs::create_symlink(entry.path(), copy / entry.path().filename());
    real /= step;
    copy /= step;
    // Each `copy` is a leading part of the full path, so it is shorter until the last step. That
    // step names the file itself, which must not become a folder or the write below would fail.
    if (copy.generic_string().size() < (into / replaced).generic_string().size()) fs::create_directories(copy);
  }
  test_support::WriteFile(copy, text);
}

std::vector<std::string> ContentJsonFiles(const char* prefix) {
  const fs::path real = MOODCUT_SOURCE_CONTENT_DIR;
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(real)) {
    const std::string name = entry.path().lexically_relative(real).generic_string();
    if (entry.is_regular_file() && entry.path().extension() == ".json" && (!prefix || name.rfind(prefix, 0) == 0))
      files.push_back(name);
  }
  // Directory iteration has no fixed order, and the tests pick a file by index. Sorting makes a
  // seed pick the same file on every machine.
  std::sort(files.begin(), files.end());
  return files;
}

test_support::ProcessResult RunAutoplay(const fs::path& content, const fs::path& data, int frames, int scene,
                                        const std::vector<std::string>& extra) {
  std::vector<std::string> args = {"--headless", "--autoplay", "--seed",     "7",
                                   "--frames",   std::to_string(frames),     "--content",
                                   content.string(), "--data-dir", data.string()};
  // A negative scene passes no --scene at all, leaving the choice of the first scene to the game.
  if (scene >= 0) args.insert(args.end(), {"--scene", std::to_string(scene)});
  args.insert(args.end(), extra.begin(), extra.end());
  return test_support::RunGame(args);
}

}  // namespace fuzz
