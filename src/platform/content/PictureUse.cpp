#include "platform/content/PictureUse.h"

namespace platform {

void PictureUse::Add(const std::string& path) {
  for (const std::string& document : _open) {
    Pictures& pictures = _of[document];
    if (pictures.seen.insert(path).second) pictures.ordered.push_back(path);
  }
}

void PictureUse::NamedPicture(const std::string& path) { Add(path); }

void PictureUse::NamedDocument(const std::string& document) {
  auto it = _of.find(document);
  if (it == _of.end()) return;
  const std::vector<std::string> paths = it->second.ordered;  // Add may grow this very list
  for (const std::string& path : paths) Add(path);
}

const std::vector<std::string>& PictureUse::Of(const std::string& document) const {
  static const std::vector<std::string> none;
  auto it = _of.find(document);
  return it == _of.end() ? none : it->second.ordered;
}

}  // namespace platform
