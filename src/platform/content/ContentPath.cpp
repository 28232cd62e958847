/*
 * Judges the names that content gives to files, and shortens paths for messages.
 * ProblemWithContentName looks at the text alone and IsContentFile asks the disk, so a name has to
 * pass the first before it is joined to the content folder for the second.
 */
#include "platform/content/ContentPath.h"

#include <algorithm>
#include <system_error>

#include "platform/core/ShortText.h"

namespace platform {

std::string ProblemWithContentName(std::string_view name) {
  const std::string quoted = "\"" + ShortText(name) + "\"";
  if (name.empty()) return "empty file name";
  // Checked before the name reaches the file system, which throws on names it cannot take.
  if (name.size() > kMaxContentNameLength)
    return "file name " + quoted + " is longer than " + std::to_string(kMaxContentNameLength) + " bytes";
  if (name.find('\\') != std::string_view::npos)
    return "file name " + quoted + " must use forward slashes only";
  // The cast matters where char is signed: bytes of 0x80 and up, as in UTF-8 letters, would be
  // negative and count as control characters.
  if (std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }))
    return "file name " + quoted + " contains a control character";
  if (name.front() == '/') return "file name " + quoted + " must be relative to the content folder";
  size_t start = 0;
  // `<=` gives a trailing slash one more turn: in "a/" the second segment starts at 2, the size,
  // and is refused as empty.
  while (start <= name.size()) {
    const size_t end = std::min(name.find('/', start), name.size());
    const std::string_view segment = name.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == "..")
      return "file name " + quoted + " must be a plain path inside the content folder";
    if (segment.size() > kMaxSegmentLength)
      return "file name " + quoted + " has a part longer than " + std::to_string(kMaxSegmentLength) + " bytes";
    start = end + 1;
  }
  return {};
}

bool IsContentFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

std::string DisplayContentPath(const std::filesystem::path& root, std::string_view relPath) {
  // A root written as "content/" has an empty filename, so the name comes from its parent path;
  // for "/" both are empty and the root is shown as it is.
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
