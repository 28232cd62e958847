#include "platform/content/ContentPath.h"

#include <algorithm>

namespace platform {

std::string ProblemWithContentName(std::string_view name) {
  const std::string quoted = "\"" + std::string(name) + "\"";
  if (name.empty()) return "empty file name";
  if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos)
    return "file name " + quoted + " must use forward slashes only";
  if (name.front() == '/') return "file name " + quoted + " must be relative to the content folder";
  size_t start = 0;
  while (start <= name.size()) {
    const size_t end = std::min(name.find('/', start), name.size());
    const std::string_view segment = name.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == "..")
      return "file name " + quoted + " must be a plain path inside the content folder";
    start = end + 1;
  }
  return {};
}

std::string DisplayContentPath(const std::filesystem::path& root, std::string_view relPath) {
  std::filesystem::path folder = root.filename().empty() ? root.parent_path().filename() : root.filename();
  std::string shown = folder.empty() ? root.generic_string() : folder.generic_string();
  if (!relPath.empty()) shown += "/" + std::string(relPath);
  return shown;
}

std::string LastSegment(std::string_view name) {
  const size_t slash = name.rfind('/');
  return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

}  // namespace platform
